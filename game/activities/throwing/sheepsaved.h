#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace starmane {

class BallLauncher;

// The sheep stuck in the pond: the first swim ring thrown onto it is the rescue. Its call for
// help (`Rescue`) goes, the thrown ring gives way to the one it wears (`SheepTube`), and the act
// is won with `ActStatement`. Later rings do nothing.
class sheepsaved : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> Rescue;
    engine::Handle<engine::SceneObject> SheepTube;
    engine::Handle<BallLauncher> ballLauncher;
    std::string ActStatement;
    bool saved = false;

    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
