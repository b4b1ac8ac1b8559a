/*
 * Moves the board's local height through a jump, one step per frame. A request sets jumpon, jump()
 * plays the effects and raises both flags, and frame() then rises, falls and clears them.
 */
#include "game/activities/surf/surfjump.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/surf/SurfNames.h"
#include "game/state/GameConstants.h"

namespace starmane {

namespace names = surf_names;

void surfjump::started() {
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) return;
    context->lockPause(true);
    context->playLoop(names::Surf);
}

void surfjump::jump() {
    if (GameConstants::read(keys::TouchSurfTut) == 0)
        GameConstants::updateConstant(keys::TouchSurfTut.name, 1);
    if (ActivityContext* context = ActivityContext::of(*this)) {
        context->playSound(chase_names::Neigh);
        context->playAnimation(names::Jump);
    }
    if (engine::Animator* board = SurfBoardAnimator.get()) board->play(names::SurfRise);
    goup = true;
    // Set from the start of the rise, so frame() cannot begin a second jump before this one ends.
    godown = true;
}

void surfjump::frame() {
    if (jumpon && !godown) jump();
    engine::Vec3 at = transform().localPosition();
    const float step = m_JumpSpeed * engine().time().delta();
    // Rising wins while goup holds. With yMax 3, a step of 0.2 from 2.9 gives 3.1, and the next
    // frame starts the fall.
    if (at.y < yMax && goup) {
        at.y += step;
    } else if (at.y >= 0.f && godown) {
        jumpon = false;
        goup = false;
        at.y -= step;
    } else {
        goup = false;
        godown = false;
    }
    transform().setLocalPosition(at);
}

}  // namespace starmane
