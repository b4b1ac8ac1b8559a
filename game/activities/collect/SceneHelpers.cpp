/*
 * Three independent scene behaviours: a tagged trigger that plays an animator state, a to-and-fro
 * between two points, and a scale-in that raises an event when done. PingPong works its place out
 * from engine time each frame and keeps no progress of its own.
 */
#include "game/activities/collect/SceneHelpers.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace starmane {

void playanimation::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag(TriggerName)) return;
    if (engine::Animator* played = animator.get()) played->play(animName);
}

float pingPongShare(double seconds, float legSeconds) {
    // No time for a leg: it stays at A rather than dividing by nothing.
    if (!(legSeconds > 0.f)) return 0.f;
    // With legs of 2 seconds, 3 seconds make 1.5 legs, so the share is 0.5 on the way back.
    const double legs = std::fmod(std::abs(seconds) / legSeconds, 2.0);
    return static_cast<float>(legs <= 1.0 ? legs : 2.0 - legs);
}

void PingPong::frame() {
    const engine::SceneObject* from = PointA.get();
    const engine::SceneObject* to = PointB.get();
    if (!from || !to) return;
    const float share = pingPongShare(engine().time().time(), speed);
    transform().setPosition(
        glm::mix(from->transform().position(), to->transform().position(), share));
}

void BouncyWords::activated() {
    transform().setLocalScale(engine::Vec3(0.f));
    // The tween may outlast this component, so its callback goes through a handle.
    const auto self = engine::handleTo(*this);
    engine::tween::Tweens::install(engine())
        .scale(object(), engine::Vec3(1.f), duration)
        .delay(delay)
        .ease(intype)
        .onComplete([self] {
            if (BouncyWords* words = self.get()) words->onCompleteCallBack.raise();
        });
}

}  // namespace starmane
