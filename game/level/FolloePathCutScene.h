#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/level/NavPathFollower.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace starmane {

// A path-following act: the unicorn runs on the navmesh through the points under
// `parentPath` (the parent first, then its descendants in order) and the act ends in the
// celebration at the last one.
class FolloePathCutScene : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> VMCam;
    bool RaceStart = true;
    engine::Handle<engine::Animator> unicorn;
    engine::Handle<engine::NavMeshAgent> agent;
    float pointDistance = 1.f;
    engine::Handle<engine::SceneObject> parentPath;
    bool ContinueRun = true;
    float speed = 5.f;
    bool EndGame = false;

    // Runtime.
    std::vector<engine::Handle<engine::SceneObject>> paths;
    std::size_t i() const { return follower_.index(); }

    void StopContinueRunCall() { ContinueRun = false; }
    void StopRunning();

    void started() override;
    void frame() override;

  private:
    void collectPath();
    engine::Sequence ending();

    NavPathFollower follower_;
};

// Plays one animation state when it starts (a character standing in a cut scene).
class PlayAnimationWithoutTrigger : public engine::Component {
  public:
    engine::Handle<engine::Animator> animator;
    std::string animName;

    void started() override;
};

}  // namespace starmane
