/*
 * Times and aims the unicorn's shot. fire() fixes the heading and starts flight() as a sequence of
 * the boss's component; flight() plays the move, waits out the wind-up, makes the projectile at
 * shootingPoint() and pushes it along direction(). The heading is kept in heading_, so a camera
 * that turns during the wind-up no longer changes the shot, while the boss's position is read only
 * as the shot leaves.
 */
#include "game/activities/boss/UnicornShot.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/boss/BossFight.h"
#include "game/activities/boss/BossNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/unicorn/Projectile.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace starmane {
namespace {

namespace names = boss_names;

constexpr double kShotWindUp = 0.79;
// This pause belongs to the same sequence, so fire() refuses a new shot for about 0.79 + 0.3 =
// 1.09 seconds.
constexpr double kAfterShot = 0.3;
constexpr float kShotDamage = 40.f;
// A shot within this many degrees of the boss flies at it; the middle of its body.
constexpr float kAimConeDegrees = 35.f;
constexpr float kBodyHeight = 1.2f;
// Where the unicorn's shots start: ahead of its horn, clear of its own body.
const engine::Vec3 kShootingPoint{0.f, 1.8f, 1.6f};

}  // namespace

engine::SceneObject* shootingPoint(engine::SceneObject& unicorn) {
    if (engine::Transform* point = unicorn.transform().find("ShootingPoint"))
        return &point->object();
    // Made once as a child of the unicorn, so it turns and moves with it, and later calls find it
    // by name.
    engine::SceneObject& made = unicorn.scene().createObject("ShootingPoint", &unicorn);
    made.transform().setLocalPosition(kShootingPoint);
    return &made;
}

bool UnicornShot::fire(engine::Component& boss, const engine::Handle<engine::SceneObject>& unicorn,
                       const engine::Template& magic, float force) {
    if (windingUp()) return false;
    // The unicorn turns where the camera looks, and the shot leaves that way.
    heading_ = unicorn ? unicorn->transform().forward() : engine::axis::forward;
    if (auto* camera = boss.object().scene().findWithTag("MainCamera"); camera && unicorn) {
        engine::Vec3 heading = camera->transform().forward();
        heading.y = 0.f;
        // A camera looking straight up or down has no horizontal heading to normalize; the
        // unicorn's own forward then stands.
        if (glm::length(heading) > 1e-3f) {
            heading_ = glm::normalize(heading);
            unicorn->transform().setRotation(engine::lookRotation(heading_));
        }
    }
    sequence_ = boss.startSequence(flight(boss, unicorn, magic, force));
    return true;
}

// The handle and the template come by value, because the sequence goes on after fire() has
// returned and its reference parameters may be gone.
engine::Sequence UnicornShot::flight(engine::Component& boss,
                                     engine::Handle<engine::SceneObject> unicorn,
                                     engine::Template magic, float force) {
    ActivityContext* found = ActivityContext::of(boss);
    const auto context = found ? engine::handleTo(*found) : engine::Handle<ActivityContext>();
    if (context) context->playAnimation(names::Shoot);
    co_await engine::wait(kShotWindUp);
    // Looked up after the wait, so the shot leaves from where the unicorn stands by then; a
    // unicorn gone in the meantime means no shot.
    engine::SceneObject* point = unicorn ? shootingPoint(*unicorn) : nullptr;
    if (magic && point) {
        const engine::Vec3 from = point->transform().position();
        const engine::Vec3 bossAt = boss.transform().position();
        engine::SceneObject& shot =
            boss.object().scene().instantiate(magic, from, engine::lookRotation(bossAt - from));
        // inFlight() reads this handle.
        magic_ = shot.handle();
        if (context) context->playSound(names::Zap);
        handOver(boss, shot);
        if (auto* projectile = shot.getComponentInChildren<Projectile>()) {
            projectile->damage = kShotDamage;
            projectile->shooter = unicorn;
        }
        if (auto* body = shot.getComponentInChildren<engine::RigidBody>()) {
            body->addForce(direction(from, bossAt) * force);
        }
    }
    co_await engine::wait(kAfterShot);
}

// Straight ahead of the unicorn, or at the boss when it stands within the aim's cone: young
// players aim with the camera, roughly.
engine::Vec3 UnicornShot::direction(const engine::Vec3& from, const engine::Vec3& boss) const {
    const engine::Vec3 ahead = heading_;
    const engine::Vec3 toBoss = boss + engine::Vec3(0.f, kBodyHeight, 0.f) - from;
    if (glm::length(toBoss) < 1e-3f) return ahead;
    const engine::Vec3 atBoss = glm::normalize(toBoss);
    // The cone is measured on the ground plane, so a difference in height doesn't count. With
    // ahead at (0, 0, 1), a boss toward (0.5, 0, 0.87) is 30 degrees off and gets aimed at; one
    // toward (0.71, 0, 0.71) is 45 degrees off and the shot goes straight on.
    engine::Vec3 flatAhead{ahead.x, 0.f, ahead.z};
    engine::Vec3 flatToBoss{atBoss.x, 0.f, atBoss.z};
    if (glm::length(flatAhead) < 1e-3f || glm::length(flatToBoss) < 1e-3f) return ahead;
    // Rounding can push the dot product just past 1, where acos gives NaN; the comparison below
    // would then fail for a boss dead ahead.
    const float off = glm::degrees(std::acos(
        std::clamp(glm::dot(glm::normalize(flatAhead), glm::normalize(flatToBoss)), -1.f, 1.f)));
    return off <= kAimConeDegrees ? atBoss : ahead;
}

}  // namespace starmane
