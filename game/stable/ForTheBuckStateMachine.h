#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

namespace starmane {

class Stable_UnicornController;

// On the unicorn's happy pose: its wings flap while the pose plays ("Jump" on the wings'
// animator), and a stable unicorn's own sound stops so the neigh of the pose is heard.
class ForTheBuckStateMachine : public engine::StateBehaviour {
  public:
    // The wings' animator; none when the unicorn has no wings that flap.
    engine::Handle<engine::Animator> WingsAnimator;
    // The stable unicorn, when the pose is a stable unicorn's.
    engine::Handle<Stable_UnicornController> Player;

    void stateEnter(engine::Animator& animator) override;
    void stateExit(engine::Animator& animator) override;

    // The wings' animator under a unicorn: the one below it that has the flapping parameter.
    static engine::Animator* wingsOf(const engine::SceneObject& unicorn);

  private:
    // Shared by every unicorn's animator, the behaviour finds its own unicorn's parts the
    // first time its pose plays.
    void bind(engine::Animator& animator);
    bool bound_ = false;
};

}  // namespace starmane
