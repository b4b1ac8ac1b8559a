#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

class BallLauncher;

// The throwing spot of the mouth throw: the unicorn arriving with something in its mouth turns
// to `Target`, the launcher takes what it carries and the throw button shows (a health bit and
// the objective's second step). The throw makes it jump.
class ThrowMouthObject : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> Target;
    engine::Handle<BallLauncher> ballLauncher;
    engine::Handle<engine::SceneObject> ThingsToACtive;
    engine::Handle<engine::SceneObject> ThingsToDestroy;

    // The jump that goes with the throw.
    void JumpThrow();

    void triggerEnter(engine::SceneObject& other) override;

  private:
    bool arrived_ = false;
};

}  // namespace starmane
