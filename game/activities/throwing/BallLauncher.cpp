/*
 * Carries a body from being held to flying at a target. holdBody() parents it and switches off its
 * physics, arm() names the ball and the target, and Launch() solves the arc and releases the ball
 * with the resulting velocity. A launch uses up the arming; a failed one keeps it.
 */
#include "game/activities/throwing/BallLauncher.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/kit/ActivityContext.h"

#include <cmath>

namespace starmane {
namespace {

// Inactive children are included, and solid and trigger colliders are switched separately.
void enableColliders(engine::SceneObject& object, bool solid, bool triggers) {
    for (auto* collider : object.getComponentsInChildren<engine::Collider>(true))
        collider->setEnabled(collider->isTrigger() ? triggers : solid);
}

}  // namespace

// The negated comparisons also turn away NaN, which would pass the plain opposite tests.
std::optional<LaunchArc> launchArc(const engine::Vec3& displacement, float h, float gravity) {
    // Up for t1 = sqrt(-2h/g) to the peak, then down from h to dy for t2 = sqrt(2(dy - h)/g):
    // both real only for g < 0 and dy <= h.
    if (!(gravity < 0.f) || !(h > 0.f) || !(displacement.y <= h)) return std::nullopt;
    // With h 25, gravity -18 and a target at equal height, each half takes about 1.67 seconds,
    // 3.33 in all; the upward speed is 30, and 10 units across need a speed of 3.
    const float flight =
        std::sqrt(-2.f * h / gravity) + std::sqrt(2.f * (displacement.y - h) / gravity);
    if (!std::isfinite(flight) || flight <= 0.f) return std::nullopt;
    const engine::Vec3 across{displacement.x, 0.f, displacement.z};
    return LaunchArc{across / flight + engine::Vec3(0.f, std::sqrt(-2.f * gravity * h), 0.f),
                     flight};
}

void holdBody(engine::RigidBody& body, engine::SceneObject& holder, const engine::Vec3& position,
              const engine::Quat& rotation) {
    body.setKinematic(true);
    body.setUseGravity(false);
    enableColliders(body.object(), false, false);
    engine::Transform& held = body.object().transform();
    // The world pose is not kept, as the local pose set next is relative to the holder.
    held.setParent(&holder.transform(), false);
    held.setLocalPosition(position);
    held.setLocalRotation(rotation);
}

void BallLauncher::arm(engine::RigidBody& body, engine::SceneObject& aimAt) {
    ball = engine::handleTo(body);
    target = aimAt.handle();
    body.setUseGravity(false);
    armed_ = true;
}

bool BallLauncher::Launch() {
    if (!armed_ || !ball || !target) return false;
    engine::RigidBody& body = *ball;
    const auto arc =
        launchArc(target->transform().position() - body.transform().position(), h, gravity);
    // Checked before any state changes, so the ball stays held and armed and the throw can be
    // tried again.
    if (!arc) {
        engine::log::warn("the throw at '{}' cannot reach it", target->name());
        return false;
    }
    armed_ = false;
    if (ActivityContext* context = ActivityContext::of(*this)) context->takeHealthBit();
    // Changes gravity for the whole physics world, to match the value the arc was solved with.
    if (auto* physics = engine().service<engine::Physics>())
        physics->setGravity({0.f, gravity, 0.f});
    // Free of the thrower, it flies under the act (which stays put) rather than under the world.
    body.transform().setParent(&object().transform(), true);
    // The body becomes dynamic before it gets its velocity, so the physics step carries it along
    // the arc.
    body.setKinematic(false);
    body.setUseGravity(true);
    // Only solid colliders come back on; triggers stay off during the flight.
    enableColliders(body.object(), true, false);
    body.setVelocity(arc->velocity);
    thrown.raise();
    return true;
}

void BallLauncher::started() {
    engine::Input::install(engine()).keyChanged.subscribe(
        engine::handleTo(*this), [this](engine::Key key, bool down) {
            // Reacts to the key going down, not up; Launch() itself ignores presses while unarmed.
            if (down && key == engine::Key::Space && activeAndEnabled()) Launch();
        });
}

}  // namespace starmane
