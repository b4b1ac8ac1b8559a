/*
 * Draws one calendar tile for the state it is given and animates only on a change of state. The
 * previous state is kept between calls, because the screen refreshes its tiles again and again
 * while it is open.
 */
#include "game/economy/DailyRewardUI.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace starmane {
namespace {

constexpr float kPulseSeconds = 0.6f;
constexpr float kHopSeconds = 0.15f;

}  // namespace

void DailyRewardUI::Refresh(State state) {
    // The first call never hops: a tile first shown as claimed was taken earlier.
    const bool becameClaimed = shown_ && state == State::Claimed && state_ != State::Claimed;
    const bool pulseChanged =
        !shown_ || (state == State::Claimable) != (state_ == State::Claimable);
    state_ = state;
    shown_ = true;
    if (auto* tile = background.get()) {
        tile->color = state == State::Claimed     ? claimedColor
                      : state == State::Claimable ? claimableColor
                                                  : futureColor;
    }
    engine::setActive(claimedMark, state == State::Claimed);
    engine::setActive(claimableGlow, state == State::Claimable);
    auto& tweens = engine::tween::Tweens::install(engine());
    // Without the change test, each refresh would start another pulse on the same glow.
    if (pulseChanged && claimableGlow && state == State::Claimable) {
        // The day to claim breathes, so a child sees at once where to look.
        tweens.scale(*claimableGlow, engine::Vec3(1.12f), kPulseSeconds)
            .ease(engine::tween::Ease::InOutQuad)
            .loops(0, engine::tween::LoopType::PingPong)
            .realTime();
    }
    if (becameClaimed) {
        // Back to full size first, so a hop that interrupts another still goes from 1 to 1.15 and
        // back.
        object().transform().setLocalScale(engine::Vec3(1.f));
        tweens.scale(object(), engine::Vec3(1.15f), kHopSeconds)
            .ease(engine::tween::Ease::OutQuad)
            .loops(2, engine::tween::LoopType::PingPong)
            .realTime();
    }
}

}  // namespace starmane
