/*
 * Fires balls on a timer while the linked run allows attacks. The countdown goes on even when
 * FireCanon() declines to shoot, so shots keep their rhythm, and each ball removes itself after
 * its lifetime.
 */
#include "game/activities/obstacle_run/Canon.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/chase/ChasePath.h"

namespace starmane {
namespace {

// The impulse is counted per fixed physics step, so a ball flies as fast at any frame rate.
constexpr float kFixedStep = 0.02f;

}  // namespace

void Canon::started() {
    untilShot_ = startTime;
}

void Canon::frame() {
    untilShot_ -= engine().time().delta();
    if (untilShot_ > 0.f) return;
    // Adding keeps the overshoot: at -0.1 with an interval of 2 the next wait is 1.9. An interval
    // of zero or less counts as 1.
    untilShot_ += FireTimeInterval > 0.f ? FireTimeInterval : 1.f;
    FireCanon();
}

engine::Vec3 Canon::launchVelocity() const {
    if (!ShootingSpot) return engine::Vec3(0.f);
    // A force of 500 gives 500 * 0.02 = 10 along the spot's forward direction.
    return ShootingSpot->transform().forward() * (force * kFixedStep);
}

void Canon::FireCanon() {
    const ChasePath* run = runner.get();
    if (!run || !run->AttackOn() || !ShootingSpot || !CanonBall) return;
    const engine::Transform& spot = ShootingSpot->transform();
    engine::SceneObject& ball =
        object().scene().instantiate(CanonBall, spot.position(), spot.rotation());
    if (Shootvfx) object().scene().instantiate(Shootvfx, spot.position(), spot.rotation());
    if (auto* body = ball.getComponent<engine::RigidBody>())
        body->addForce(launchVelocity(), engine::ForceMode::VelocityChange);
}

void CanonBall::started() {
    object().scene().destroy(object(), lifetime);
}

}  // namespace starmane
