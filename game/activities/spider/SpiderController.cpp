#include "game/activities/spider/SpiderController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Graphic.h"
#include "game/activities/boss/BossFight.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/spider/SpiderBossLevelManager.h"
#include "game/activities/spider/SpiderNames.h"

#include <cmath>
#include <utility>

namespace starmane {
namespace {

namespace names = spider_names;

constexpr double kVolleyWait = 2.0;
constexpr double kBetweenWebs = 1.5;
constexpr double kHitReaction = 0.8;
constexpr double kStrikeSeconds = 0.2;
// Shares of the way left per frame at 60 frames a second: a steady crawl, a quick rush.
constexpr float kCrawlShare = 0.02f;
constexpr float kRushShare = 0.1f;
constexpr float kReferenceFrameRate = 60.f;
// It spits its volley this near its spot, and strikes this near where the unicorn stood.
constexpr float kAtSpot = 3.f;
constexpr float kStrikeReach = 4.5f;

using engine::flatDistance;
using engine::setActive;

// The height of the ground (tagged "Ground") under `at`, or its own height over none.
float groundUnder(engine::Engine& engine, const engine::Vec3& at) {
    constexpr float kLookFrom = 3.f;
    constexpr float kLookDown = 8.f;
    auto* physics = engine.service<engine::Physics>();
    if (!physics) return at.y;
    for (const engine::RaycastHit& hit :
         physics->raycastAll(at + engine::Vec3(0.f, kLookFrom, 0.f), {0.f, -1.f, 0.f}, kLookDown)) {
        if (hit.object && hit.object->compareTag("Ground")) return hit.point.y;
    }
    return at.y;
}

}  // namespace

std::string_view spiderStateName(SpiderStates state) {
    switch (state) {
        case SpiderStates::off:
            return "off";
        case SpiderStates::Moving:
            return "Moving";
        case SpiderStates::ChaseAttack:
            return "ChaseAttack";
        case SpiderStates::WebAttack:
            return "WebAttack";
        case SpiderStates::Idle_long:
            return "Idle_long";
        case SpiderStates::GetHit:
            return "GetHit";
        case SpiderStates::CloseAttack:
            return "CloseAttack";
        case SpiderStates::Dead:
            return "Dead";
    }
    return "?";
}

int websInVolley(int volley) {
    if (volley <= 2) return 3;
    if (volley <= 4) return 5;
    return 7;
}

void SpiderController::created() {
    instance.replace(*this);
}

void SpiderController::started() {
    if (const ActivityContext* context = ActivityContext::of(*this)) {
        if (engine::SceneObject* unicorn = context->unicorn()) Player = unicorn->handle();
    }
    SpiderHitCount = 0;
    ProjectileFireCount = 0;
}

void SpiderController::LevelTrigger() {
    beginFight();
    ChangeState(SpiderStates::Moving);
}

// The fight's controls come with the spider's waking: a shot from outside the den would send
// her rushing through its walls.
void SpiderController::beginFight() {
    ActivityContext* context = ActivityContext::of(*this);
    if (!context || context->begun()) return;
    context->begin();
    context->showHint(context->term(names::Hint));
    if (HUDScript* hud = context->hud()) {
        setActive(hud->Crosshair, true);
        setActive(hud->Shoot, true);
        setActive(hud->Jump, false);
    }
}

void SpiderController::setDestination() {
    // A coin for the first two spots; a repeat moves on to the next, so the third comes only
    // after the second repeats itself.
    const int drawn = engine().random().range(0, 2);
    CurrentDestinationNum = drawn != CurrentDestinationNum ? drawn : CurrentDestinationNum + 1;
}

void SpiderController::ChangeState(SpiderStates NewState) {
    engine::log::info("State changed to : {}", spiderStateName(NewState));
    if (dead()) return;
    if (falling() && NewState != SpiderStates::Dead) return;
    enter(NewState);
}

void SpiderController::enter(SpiderStates NewState) {
    // The crawl and the rush belong to their states, so a change stops them with the state's
    // sequence; the volley runs beside until the spider falls.
    state_.stop(*this);
    state = NewState;
    PreviousState = CurrentState;
    CurrentState = NewState;
    switch (NewState) {
        case SpiderStates::Moving:
            trigger(names::Walk);
            setDestination();
            faceFlat(transform(), spot());
            state_.start(*this, crawling());
            break;
        case SpiderStates::ChaseAttack:
            trigger(names::Run);
            PlayerCurrentPosition = unicornPosition();
            state_.start(*this, rushing());
            break;
        case SpiderStates::WebAttack:
            state_.start(*this, webAttack());
            break;
        case SpiderStates::GetHit:
            state_.start(*this, gettingHit());
            break;
        case SpiderStates::CloseAttack:
            state_.start(*this, striking());
            break;
        case SpiderStates::Dead:
            stopSequence(volley_);
            state_.start(*this, dying());
            break;
        case SpiderStates::off:
        case SpiderStates::Idle_long:
            break;
    }
}

void SpiderController::trigger(engine::ParameterName name) {
    auto* animator = object().getComponentInChildren<engine::Animator>();
    if (!animator || !animator->controller) return;
    // A trigger its state did not take (it was playing already) must not fire later.
    for (const engine::AnimatorParameter& parameter : animator->controller->parameters()) {
        if (parameter.type == engine::ParameterType::Trigger)
            animator->resetTrigger(parameter.name);
    }
    animator->setTrigger(name.name);
}

engine::Vec3 SpiderController::spot() const {
    const auto at = static_cast<std::size_t>(CurrentDestinationNum);
    if (at < destinations.size() && destinations[at])
        return destinations[at]->transform().position();
    return transform().position();
}

engine::Vec3 SpiderController::unicornPosition() const {
    return Player ? Player->transform().position() : transform().position();
}

float SpiderController::stepToward(const engine::Vec3& target, float share) {
    // The same pace whatever the frame rate.
    const float frames = engine().time().delta() * kReferenceFrameRate;
    const float moved = 1.f - std::pow(1.f - share, frames);
    const engine::Vec3 at = transform().position();
    engine::Vec3 next = glm::mix(at, engine::Vec3(target.x, at.y, target.z), moved);
    // It crawls over the den's floor, up and down with it.
    next.y = groundUnder(engine(), next);
    transform().setPosition(next);
    return flatDistance(next, target);
}

engine::Sequence SpiderController::crawling() {
    while (stepToward(spot(), kCrawlShare) > kAtSpot) co_await engine::nextFrame();
    ++ProjectileFireCount;
    // One volley at a time: a new one replaces what is left of the last.
    stopSequence(volley_);
    volley_ = startSequence(volley());
}

engine::Sequence SpiderController::volley() {
    trigger(names::Idle);
    faceFlat(transform(), unicornPosition());
    co_await engine::wait(kVolleyWait);
    firecounts = websInVolley(ProjectileFireCount);
    for (int web = 0; web < firecounts; ++web) {
        if (!dead()) ChangeState(SpiderStates::WebAttack);
        co_await engine::wait(kBetweenWebs);
    }
    co_await engine::nextFrame();
    if (!dead()) ChangeState(SpiderStates::ChaseAttack);
}

engine::Sequence SpiderController::webAttack() {
    faceFlat(transform(), unicornPosition());
    trigger(names::Fire);
    co_await windUpAndThrow(*this, SpiderFire, Shootpos, Player, magicForce);
}

engine::Sequence SpiderController::gettingHit() {
    ++SpiderHitCount;
    lightImpact(engine());
    trigger(names::GetHit);
    const float left =
        fillFraction(static_cast<float>(TotalHits - SpiderHitCount), static_cast<float>(TotalHits));
    if (SpiderHealthBar) SpiderHealthBar->setFillAmount(left);
    co_await engine::wait(kHitReaction);
    if (left <= 0.f) {
        setActive(SpiderHealthBg, false);
        ChangeState(SpiderStates::Dead);
    } else {
        ChangeState(SpiderStates::ChaseAttack);
    }
}

engine::Sequence SpiderController::rushing() {
    faceFlat(transform(), PlayerCurrentPosition);
    while (stepToward(PlayerCurrentPosition, kRushShare) > kStrikeReach)
        co_await engine::nextFrame();
    ChangeState(SpiderStates::CloseAttack);
}

engine::Sequence SpiderController::striking() {
    strikeUnicorn(*this, Player, pickEffect);
    trigger(names::Strike);
    co_await engine::wait(kStrikeSeconds);
    ChangeState(afterStrike());
}

// After its rush it crawls on; a strike that broke into a hit's reaction goes on as the reaction
// would (the hit is counted already); any other goes back to what it was doing.
SpiderStates SpiderController::afterStrike() const {
    switch (PreviousState) {
        case SpiderStates::ChaseAttack:
            return SpiderStates::Moving;
        case SpiderStates::GetHit:
            return SpiderStates::ChaseAttack;
        default:
            return PreviousState;
    }
}

engine::Sequence SpiderController::dying() {
    SpiderBossLevelManager* den = SpiderBossLevelManager::instance.get();
    Defeat plan;
    plan.unicorn = Player;
    plan.falls = [this] { trigger(names::Death); };
    if (den) {
        plan.exitBlock = den->DoorCollider;
        plan.way = engine::handleTo<WalkOut>(*den);
    }
    return defeat(*this, std::move(plan));
}

void SpiderController::PlayerAttack() {
    if (dead()) return;
    shot_.fire(*this, Player, PlayerFire, magicForce);
}

void SpiderController::shotLanded() {
    ChangeState(SpiderStates::GetHit);
}

void SpiderController::collisionEnter(engine::SceneObject& other) {
    touchedBy(other);
}

void SpiderController::triggerEnter(engine::SceneObject& other) {
    touchedBy(other);
}

void SpiderController::touchedBy(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    lightImpact(engine());
    if (dead() || CurrentState == SpiderStates::CloseAttack) return;
    ChangeState(SpiderStates::CloseAttack);
}

}  // namespace starmane
