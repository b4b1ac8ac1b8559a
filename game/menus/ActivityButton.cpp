/*
 * Runs at most one looping tween per button: a scale pulse on the object or a colour glow on its
 * face. Both entry points go through the rest state, so the scale and colour left by one look
 * don't leak into the next.
 */
#include "game/menus/ActivityButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace starmane {

namespace {
constexpr float kBreathScale = 1.06f;
constexpr float kBreathSeconds = 0.6f;
constexpr float kGlowSeconds = 0.9f;
// How far the glow lifts the shine toward white.
constexpr float kGlowLift = 0.25f;
}  // namespace

void ActivityButton::play(State state) {
    // Resets state_ to Idle too, so the new state has to be stored after this call.
    stop();
    state_ = state;
    auto& tweens = engine::tween::Tweens::install(engine());
    if (state == State::unlockad) {
        tween_ =
            tweens.scale(object(), engine::Vec3(kBreathScale, kBreathScale, 1.f), kBreathSeconds);
    } else if (state == State::unlocklevel && face) {
        const engine::Color from = restColor();
        // With the default shine the red part goes from 0.6 to 0.7, a quarter of the way to 1.
        const engine::Color to = glm::mix(from, engine::Color(1.f), kGlowLift);
        tween_ = tweens.value(
            from, to, kGlowSeconds,
            [look = face](const engine::Color& color) {
                // The handle is checked at each update, as the card may go while the tween runs.
                if (look) look->color = color;
            },
            object().handle());
    } else {
        return;
    }
    tween_.ease(engine::tween::Ease::InOutSine)
        .loops(0, engine::tween::LoopType::PingPong)
        .realTime();
}

void ActivityButton::stop() {
    tween_.cancel();
    tween_ = {};
    state_ = State::Idle;
    transform().setLocalScale(engine::Vec3(1.f));
    if (face) face->color = restColor();
}

void ActivityButton::setShine(bool shine) {
    // Set first, because restColor() reads it in both branches below.
    shining_ = shine;
    // A glow in progress starts again from the new colour.
    if (state_ == State::unlocklevel) {
        play(State::unlocklevel);
    } else if (face) {
        face->color = restColor();
    }
}

}  // namespace starmane
