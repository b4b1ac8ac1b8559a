#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/level/NavPathFollower.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace starmane {

// A character of a cut scene: after `startDelay` it walks on its nav agent through `points`,
// its animator's speed following the agent, and plays `arrivalState` at the end.
class CutSceneWalker : public engine::Component {
  public:
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Animator> animator;
    std::vector<engine::Vec3> points;
    float startDelay = 0.f;
    float pointDistance = 0.8f;
    std::string arrivalState;
    std::string speedParameter = "speed";

    bool arrived() const { return arrived_; }

    void started() override;
    void frame() override;

  private:
    engine::Sequence walk();

    NavPathFollower follower_;
    bool walking_ = false;
    bool arrived_ = false;
};

// A cut scene's camera moves: the object (a high-priority virtual camera) glides between
// shots, each a position and a point it looks at, at a time from the start.
class CutSceneShots : public engine::Component {
  public:
    struct Shot {
        float time = 0.f;
        engine::Vec3 position{0.f};
        engine::Vec3 lookAt{0.f};
    };
    std::vector<Shot> shots;  // by time

    // Where the camera stands and looks `seconds` after the start.
    Shot poseAt(float seconds) const;

    void started() override;
    void frame() override;

  private:
    void apply(float seconds);
    float elapsed_ = 0.f;
};

}  // namespace starmane
