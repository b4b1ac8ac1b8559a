#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

#include <string>

namespace starmane {

// Keeps the last checkpoint the unicorn passed, to return it there.
class SpwanPointManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<SpwanPointManager> instance;

    engine::Handle<engine::SceneObject> CheckPoint;
    std::string checkPointName;

    void created() override;
    // Takes the slot again if it was left empty.
    void frame() override;
};

// A checkpoint: the unicorn passing it makes it the return point, and its flag goes up.
class SetSpawningPoint : public engine::Component {
  public:
    // Object whose animator raises the flag.
    engine::Handle<engine::SceneObject> flags;
    // The glow hidden once the checkpoint is taken.
    engine::Handle<engine::SceneObject> partical;

    void triggerEnter(engine::SceneObject& other) override;
};

// A save trigger: the unicorn passing it respawns here from then on.
class savePoint : public engine::Component {
  public:
    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
