#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace starmane {

class TurnBattle;

// The duel's trigger: the unicorn walks along the guide path into it and the duel begins.
class StartFight : public engine::Component {
  public:
    static inline engine::SingletonSlot<StartFight> instance;

    engine::Handle<TurnBattle> battle;
    engine::Handle<engine::SceneObject> EvilScreenHealth;
    engine::Handle<engine::SceneObject> Snake;

    void created() override;
    void activated() override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    bool entered_ = false;
};

}  // namespace starmane
