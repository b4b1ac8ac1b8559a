/*
 * Scales its object up and back in an endless tween; playing_ keeps a repeated play() from
 * starting a second one.
 */
#include "game/bonus/gems/CountdownPulse.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace starmane {

void CountdownPulse::play() {
    if (playing_) return;
    playing_ = true;
    tween_ = engine::tween::Tweens::install(engine())
                 .scale(object(), engine::Vec3(scale, scale, 1.f), seconds)
                 .ease(engine::tween::Ease::InOutSine)
                 .loops(0, engine::tween::LoopType::PingPong);
}

void CountdownPulse::stop() {
    playing_ = false;
    // Cancelled first, so that the tween cannot write over the resting scale set below.
    tween_.cancel();
    tween_ = {};
    transform().setLocalScale(engine::Vec3(1.f));
}

}  // namespace starmane
