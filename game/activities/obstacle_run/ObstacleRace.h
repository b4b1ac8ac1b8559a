#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

// Where the obstacle run starts: when the unicorn walks in, the screen fades, the runner copy
// (which follows the course) takes the unicorn's place with the cannons and the hurdles, and
// after a moment it may run.
class ObstacleRace : public engine::Component {
  public:
    // The runner copy of the unicorn, carrying a ChasePath.
    engine::Handle<engine::SceneObject> Player;
    engine::Handle<engine::SceneObject> Obstacle;
    engine::Handle<engine::SceneObject> Friend;
    engine::Handle<engine::SceneObject> ActivateHeardles;
    engine::Handle<engine::SceneObject> VFX;
    engine::Handle<engine::SceneObject> tut;
    // The camera that follows the runner.
    engine::Handle<engine::SceneObject> runCamera;
    float fadeSeconds = 0.8f;
    float readySeconds = 1.6f;

    void started() override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    engine::Sequence swapToRunner(engine::Handle<engine::SceneObject> unicorn);
    bool entered_ = false;
};

}  // namespace starmane
