#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace starmane {

// The board's lifting part (the unicorn's moves go through the act): a jump is a straight rise to
// `yMax` and a fall at the same speed to just below where it started; a jump asked for while the
// board comes down is not made.
class surfjump : public engine::Component {
  public:
    engine::Handle<engine::Animator> SurfBoardAnimator;
    bool jumpon = false;
    bool goup = false;
    bool godown = false;
    float yMax = 3.f;
    float m_JumpSpeed = 10.f;

    // The jump control.
    void jumpstarter() { jumpon = true; }
    bool airborne() const { return goup || godown; }

    void started() override;
    void frame() override;

  private:
    void jump();
};

}  // namespace starmane
