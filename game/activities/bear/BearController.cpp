/*
 * Runs the bear as a state machine in which the states other than Stand and off have a sequence,
 * held in state_. Requests pass through ChangeState, which filters them, to enter, which stops the
 * old sequence and starts the new one. Left alone, the bear turns to a point, walks there, turns
 * to the unicorn, aims and throws, then starts over once the throw has landed. Hits and touches
 * break into that round. The fruit count lives in GameManagerScript, so the fruit supply and the
 * bear work on the same number.
 */
#include "game/activities/bear/BearController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/activities/bear/BearLevelController.h"
#include "game/activities/bear/BearNames.h"
#include "game/activities/boss/BossFight.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/CutScenesManager.h"
#include "game/level/GameManagerScript.h"
#include "game/unicorn/Projectile.h"
#include "game/unicorn/Stats.h"

#include <algorithm>
#include <string>
#include <utility>

namespace starmane {
namespace {

namespace names = bear_names;

constexpr double kAimSeconds = 4.0;
constexpr double kAfterThrow = 0.5;
constexpr double kHitReaction = 0.8;
constexpr double kStrikeSeconds = 2.0;
constexpr double kAfterLanding = 4.0;
constexpr double kTrackStep = 0.02;
constexpr float kArrived = 1.f;
constexpr float kWalkRate = 0.75f;
constexpr float kFacedDegrees = 0.5f;

using engine::setActive;

// Returns a reference so callers can spend fruit in place. Without a hub they get a local zero,
// which stays zero because PlayerAttack refuses to subtract from it.
int& fruitsHeld() {
    static int none = 0;
    GameManagerScript* hub = GameManagerScript::instance.get();
    return hub ? hub->DevilFruitCollected : none;
}

void showFruitCount(bool panel) {
    CoinsCollectFxHeader* header = CoinsCollectFxHeader::Instance.get();
    if (!header) return;
    if (header->MagicalFruitCount) header->MagicalFruitCount->text = std::to_string(fruitsHeld());
    setActive(header->MagicalFruitBase, panel);
}

}  // namespace

void BearController::created() {
    instance.replace(*this);
}

void BearController::activated() {
    ActivityContext* context = ActivityContext::of(*this);
    HUDScript* hud = context ? context->hud() : nullptr;
    if (!hud) return;
    setActive(hud->Jump, false);
    setActive(hud->Shoot, true);
    setActive(hud->Crosshair, true);
}

void BearController::started() {
    if (ActivityContext* context = ActivityContext::of(*this)) {
        if (engine::SceneObject* unicorn = context->unicorn()) Player = unicorn->handle();
        context->begin();
        context->showHint(context->term(names::Hint));
    }
    setDestination();
    // Cleared before the first ChangeState, which refuses everything but Dead once the count
    // reaches TotalHits. For the same reason TotalHits must be above zero.
    BearHitCount = 0;
    Rotated = false;
    ChangeState(BearStates::RotateToDestination);
}

void BearController::play(engine::StateName name) {
    if (auto* animator = object().getComponentInChildren<engine::Animator>()) {
        animator->play(name.name);
    }
}

// An index past the list, or an empty handle, yields the bear's own position. turnStep then
// reports no angle left and moving() counts as arrived, so the bear goes on to face the unicorn
// from where it stands.
engine::Vec3 BearController::destination() const {
    const auto at = static_cast<std::size_t>(CurrentDestinationNum);
    if (at < destinations.size() && destinations[at])
        return destinations[at]->transform().position();
    return transform().position();
}

engine::Vec3 BearController::unicornPosition() const {
    return Player ? Player->transform().position() : transform().position();
}

void BearController::setDestination() {
    // Five faces of a die; a repeat moves on to the next point, so the sixth comes only after
    // the fifth repeats itself.
    const int drawn = engine().random().range(0, 5);
    // With point 2 current, drawing 2 gives 3 and drawing 4 gives 4. With 4 current, drawing 4
    // gives 5, which destination() must be able to take even when there are only five points.
    CurrentDestinationNum = drawn != CurrentDestinationNum ? drawn : CurrentDestinationNum + 1;
}

void BearController::ChangeState(BearStates NewState) {
    if (dead()) return;
    // A bear whose bar is empty falls at the end of its hit, whatever else happens meanwhile.
    if (falling() && NewState != BearStates::Dead) return;
    enter(NewState);
}

// Skips the checks of ChangeState, so go through that instead. The sequence being stopped may be
// the very one that asked for the change, which is why the sequences here make ChangeState their
// last step.
void BearController::enter(BearStates NewState) {
    state_.stop(*this);
    // A hit or a strike ends the aim: the bear stops tracking the unicorn.
    Rotated = false;
    // Set before the sequence starts: if that sequence changes state at once, a later assignment
    // would overwrite the newer state.
    state = NewState;
    switch (NewState) {
        case BearStates::Moving:
            state_.start(*this, moving());
            break;
        case BearStates::Attacking:
            state_.start(*this, attacking());
            break;
        case BearStates::GetHit:
            state_.start(*this, gettingHit());
            break;
        case BearStates::hitting:
            state_.start(*this, striking());
            break;
        case BearStates::Dead:
            state_.start(*this, dying());
            break;
        case BearStates::RotateToPlayer:
        case BearStates::RotateToDestination:
            state_.start(*this, turningTo(NewState));
            break;
        case BearStates::Stand:
        case BearStates::off:
            break;
    }
}

float BearController::turnStep(const engine::Vec3& target, float seconds) {
    engine::Transform& turned = transform();
    const engine::Vec3 way = target - turned.position();
    // A target at the bear's own position has no direction to normalize, so it counts as faced.
    if (glm::length(way) < 1e-4f) return 0.f;
    const engine::Vec3 forward = turned.forward();
    const engine::Vec3 toward = glm::normalize(way);
    const float angle = std::acos(std::clamp(glm::dot(forward, toward), -1.f, 1.f));
    // Capped at the angle left, so the share passed to mix never exceeds 1 and the turn cannot
    // overshoot. At 2.5 radians per second, a 0.02 s frame allows 0.05 radians, just under 3
    // degrees.
    const float step = std::min(angle, speed * seconds);
    if (angle > 1e-5f) {
        const engine::Vec3 turned3 =
            glm::normalize(glm::mix(forward, toward, step / angle));  // within the plane of both
        turned.lookAt(turned.position() + turned3);
    }
    const float left = std::acos(std::clamp(glm::dot(turned.forward(), toward), -1.f, 1.f));
    return glm::degrees(left);
}

engine::Sequence BearController::turningTo(BearStates toward) {
    const bool toUnicorn = toward == BearStates::RotateToPlayer;
    while (true) {
        const float left =
            turnStep(toUnicorn ? unicornPosition() : destination(), engine().time().delta());
        // Waits even when the bear already faces its target, so a turn takes at least one frame
        // before the next state begins.
        co_await engine::nextFrame();
        if (left < kFacedDegrees) break;
    }
    if (!toUnicorn) {
        ChangeState(BearStates::Moving);
        co_return;
    }
    // Must be set before facetoplayer(), which reads it to choose between starting and stopping
    // the tracking. The tracking then runs beside this sequence and keeps the bear on the unicorn
    // during the aim.
    Rotated = true;
    facetoplayer();
    co_await engine::wait(kAimSeconds);
    Rotated = false;
    ChangeState(BearStates::Attacking);
}

void BearController::facetoplayer() {
    if (!Rotated) {
        stopSequence(tracking_);
        return;
    }
    if (!tracking_.running()) tracking_ = startSequence(tracking());
}

engine::Sequence BearController::tracking() {
    while (Rotated) {
        turnStep(unicornPosition(), engine().time().delta());
        co_await engine::wait(kTrackStep);
    }
}

engine::Sequence BearController::moving() {
    while (true) {
        const engine::Vec3 target = destination();
        const engine::Vec3 at = transform().position();
        // Height is left out, so a point above or below the bear can still be reached.
        if (glm::length(engine::Vec3(target.x - at.x, 0.f, target.z - at.z)) <= kArrived) break;
        faceFlat(transform(), target);
        play(names::BearWalk);
        // A share of the way left, not a fixed distance, so the bear slows as it nears the point:
        // a 0.02 s frame covers 1.5% of it. The clamp keeps a very long frame from carrying it
        // past.
        const float share = std::clamp(engine().time().delta() * kWalkRate, 0.f, 1.f);
        transform().setPosition(glm::mix(at, target, share));
        co_await engine::nextFrame();
    }
    ChangeState(BearStates::RotateToPlayer);
}

// Ends without a change of state: the bear stays in Attacking until attackLanded() leads to
// ChangeStateFromAttack(), or a hit or touch interrupts.
engine::Sequence BearController::attacking() {
    play(names::BearAttack);
    setDestination();
    co_await windUpAndThrow(*this, BearFire, Shootpos, Player, magicForce);
    co_await engine::wait(kAfterThrow);
}

void BearController::ChangeStateFromAttack() {
    if (dead()) return;
    setDestination();
    // This timer is not held in state_, so entering another state does not cancel it. The check
    // inside makes it do nothing if the bear is no longer attacking when it fires.
    startSequence(engine::after(kAfterLanding, [this] {
        if (state == BearStates::Attacking) ChangeState(BearStates::RotateToDestination);
    }));
}

engine::Sequence BearController::gettingHit() {
    // Counted before any wait, so falling() is true from the moment of the last hit and
    // ChangeState turns away further hits and touches. With TotalHits at 5, the first hit leaves 4
    // of 5 for the bar and the fifth leaves 0, which leads to Dead.
    ++BearHitCount;
    lightImpact(engine());
    faceFlat(transform(), unicornPosition());
    play(names::BearHit);
    const float left =
        fillFraction(static_cast<float>(TotalHits - BearHitCount), static_cast<float>(TotalHits));
    if (BearHealthBar) BearHealthBar->setFillAmount(left);
    co_await engine::wait(kHitReaction);
    if (left <= 0.f) {
        setActive(BearHealthBg, false);
        ChangeState(BearStates::Dead);
        co_return;
    }
    setDestination();
    ChangeState(BearStates::RotateToDestination);
}

engine::Sequence BearController::striking() {
    strikeUnicorn(*this, Player, pickEffect);
    play(names::BearAttack);
    co_await engine::wait(kStrikeSeconds);
    setDestination();
    ChangeState(BearStates::RotateToDestination);
}

// Not a coroutine itself: it fills in the plan at once, door handle included, and returns the
// sequence of defeat(), which calls the two callbacks at their moments.
engine::Sequence BearController::dying() {
    BearLevelController* way = BearLevelController::instance.get();
    if (way) way->DoorHandle = DoorHandle;
    Defeat plan;
    plan.unicorn = Player;
    plan.falls = [this] {
        faceFlat(transform(), unicornPosition());
        play(names::BearDeath);
    };
    plan.clearsUp = [] {
        fruitsHeld() = 0;
        showFruitCount(false);
    };
    plan.exitBlock = RightWall;
    if (way) plan.way = engine::handleTo<WalkOut>(*way);
    return defeat(*this, std::move(plan));
}

void BearController::PlayerAttack() {
    // A press during the wind-up is refused before the count is touched, so it costs no fruit.
    if (dead() || fruitsHeld() <= 0 || shot_.windingUp()) return;
    fruitsHeld() -= 1;
    const bool left = fruitsHeld() > 0;
    showFruitCount(left);
    // The last fruit hides the button at once, but the crosshair stays until shotLanded() or
    // shotMissed() swaps it for the dot, since the shot is still on its way.
    if (!left) {
        ActivityContext* context = ActivityContext::of(*this);
        if (HUDScript* hud = context ? context->hud() : nullptr) setActive(hud->Shoot, false);
    }
    shot_.fire(*this, Player, PlayerFire, magicForce);
}

void BearController::showAim(bool crosshair) {
    ActivityContext* context = ActivityContext::of(*this);
    HUDScript* hud = context ? context->hud() : nullptr;
    if (!hud) return;
    setActive(hud->Crosshair, crosshair);
    setActive(hud->AimDot, !crosshair);
}

void BearController::shotLanded() {
    ChangeState(BearStates::GetHit);
    if (!dead() && fruitsHeld() <= 0) showAim(false);
    if (ActivityContext* context = ActivityContext::of(*this)) context->playSound(names::Hurt);
}

void BearController::shotMissed() {
    if (!dead() && fruitsHeld() <= 0) showAim(false);
}

void BearController::collisionEnter(engine::SceneObject& other) {
    touchedBy(other);
}

void BearController::triggerEnter(engine::SceneObject& other) {
    touchedBy(other);
}

// Collisions and triggers both end here. A dead or falling bear still gives the haptic tap but
// neither strikes nor pushes.
void BearController::touchedBy(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    lightImpact(engine());
    if (dead() || falling()) return;
    ChangeState(BearStates::hitting);
    // Moves the unicorn one unit along both world x and z, whichever side it came from.
    other.transform().setPosition(other.transform().position() + engine::Vec3(1.f, 0.f, 1.f));
}

}  // namespace starmane
