/*
 * Holds the steps boss fights share: swapping the sequence of a state, throwing at the unicorn,
 * striking it and playing out a defeat. The bosses pass in their own handles, templates and
 * callbacks. Sounds, HUD and controls are reached through the ActivityContext, and are skipped
 * where there is none.
 */
#include "game/activities/boss/BossFight.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/boss/BossNames.h"
#include "game/activities/boss/EnemyFire.h"
#include "game/activities/boss/WalkOut.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/CutScenesManager.h"
#include "game/level/HUDScript.h"
#include "game/unicorn/Stats.h"

#include <utility>

namespace starmane {
namespace {

namespace names = boss_names;

constexpr double kThrowWindUp = 0.52;
// Fire is aimed at the unicorn's middle, not its feet.
constexpr float kAimAbove = 0.7f;

void hide(const engine::Handle<engine::SceneObject>& object) {
    if (object) object->setActive(false);
}

}  // namespace

// The new sequence may change state while startSequence is still running, which calls start again
// from inside. If the outer call drew 7 and the inner one 8, the outer sees that 7 is no longer
// the latest and leaves the inner handle in running_, so a later stop() ends the right sequence.
void StateSequence::start(engine::Component& owner, engine::Sequence sequence) {
    owner.stopSequence(running_);
    const unsigned start = ++starts_;
    engine::SequenceHandle started = owner.startSequence(std::move(sequence));
    if (start == starts_) running_ = std::move(started);
}

void StateSequence::stop(engine::Component& owner) {
    owner.stopSequence(running_);
}

void lightImpact(engine::Engine& engine) {
    if (auto* haptics = engine::Haptics::of(engine)) haptics->impact(engine::Impact::Light);
}

void faceFlat(engine::Transform& turned, const engine::Vec3& target) {
    const engine::Vec3 at = turned.position();
    // With the target straight above or below there is no flat direction to look in, so the
    // heading stays.
    if (glm::length(engine::Vec3(target.x - at.x, 0.f, target.z - at.z)) < 1e-3f) return;
    turned.lookAt({target.x, at.y, target.z});
}

void handOver(const engine::Component& thrower, engine::SceneObject& projectile) {
    ActivityContext* context = ActivityContext::of(thrower);
    auto* fire = projectile.getComponentInChildren<EnemyFire>();
    if (fire && context) fire->context = engine::handleTo(*context);
}

// The template and handles are held by reference across the wait, so they must outlive the
// sequence; the bear passes its own members.
engine::Sequence windUpAndThrow(engine::Component& thrower, const engine::Template& fire,
                                const engine::Handle<engine::SceneObject>& from,
                                const engine::Handle<engine::SceneObject>& unicorn, float force) {
    co_await engine::wait(kThrowWindUp);
    if (ActivityContext* context = ActivityContext::of(thrower)) {
        context->playSound(names::Zap);
        context->playSound(names::Roar);
    }
    // Checked after the wind-up, since a handle may have emptied during it. The sounds have played
    // by then even if nothing is thrown.
    if (!fire || !from || !unicorn) co_return;
    const engine::Transform& start = from->transform();
    engine::SceneObject& ball =
        thrower.object().scene().instantiate(fire, start.position(), start.rotation());
    // Aimed before the push, because the force follows the ball's forward direction.
    ball.transform().lookAt(unicorn->transform().position() + engine::Vec3(0.f, kAimAbove, 0.f));
    handOver(thrower, ball);
    if (auto* body = ball.getComponentInChildren<engine::RigidBody>()) {
        body->addForce(ball.transform().forward() * force);
    }
}

// Without a unicorn only the turn and the damage are left out; the tap, effect and roar still
// happen.
void strikeUnicorn(engine::Component& boss, const engine::Handle<engine::SceneObject>& unicorn,
                   const engine::Template& effect) {
    if (unicorn) faceFlat(boss.transform(), unicorn->transform().position());
    if (Stats* stats = unicorn ? unicorn->getComponent<Stats>() : nullptr) stats->BearHit();
    lightImpact(boss.engine());
    if (effect) {
        boss.object().scene().instantiate(effect, boss.transform().position(),
                                          engine::identityRotation());
    }
    if (ActivityContext* context = ActivityContext::of(boss)) context->playSound(names::Roar);
}

// The boss falls at 0.5 s and sleeps at 2.1 s, the HUD clears at 3.1 s, the screen fade is called
// at 3.6 s and the way out takes over at 4.6 s. The plan is taken by value so that it lasts
// through these waits.
engine::Sequence defeat(engine::Component& boss, Defeat defeat) {
    ActivityContext* found = ActivityContext::of(boss);
    // Kept as a handle and tested again after each wait, as the context may be gone by then.
    const auto context = found ? engine::handleTo(*found) : engine::Handle<ActivityContext>();
    if (context) context->playSound(names::Falls);
    co_await engine::wait(0.5);
    if (defeat.falls) defeat.falls();
    co_await engine::wait(1.6);
    if (context) context->playSound(names::Sleeps);
    co_await engine::wait(1.0);
    if (defeat.clearsUp) defeat.clearsUp();
    if (HUDScript* hud = context ? context->hud() : nullptr) {
        hide(hud->Crosshair);
        hide(hud->AimDot);
        hide(hud->Shoot);
    }
    if (context) {
        context->hideHint();
        context->stopPlayerControls();
    }
    co_await engine::wait(0.5);
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeInScreen();
    co_await engine::wait(1.0);
    if (defeat.way) defeat.way->takeOver(std::move(defeat.unicorn), defeat.exitBlock);
    // Last, because this sequence runs on the boss; the way out has already been given the
    // unicorn.
    boss.object().scene().destroy(boss.object());
}

}  // namespace starmane
