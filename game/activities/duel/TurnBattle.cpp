#include "game/activities/duel/TurnBattle.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/activities/duel/DuelNames.h"
#include "game/activities/duel/EnemyMethods.h"
#include "game/activities/gauge/Speedometer.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/CutScenesManager.h"
#include "game/level/HUDScript.h"
#include "game/unicorn/Stats.h"

#include <algorithm>

namespace starmane {
namespace {

namespace names = duel_names;

// How close a scripted walk comes before it counts as there.
constexpr float kArrived = 0.01f;
// Shares of the way per second: the knock-back, the walk back into place, the walk out.
constexpr float kKnockBackRate = 5.f;
constexpr float kWalkBackRate = 2.f;
constexpr float kExitRate = 0.3f;
// The exit walk ends this close to its line: at its slow share it would take long to close in.
constexpr float kExitArrived = 0.05f;
// A walk the world blocks (a rock behind the unicorn) counts as done after this long.
constexpr float kWalkCap = 2.5f;
// The walk out goes on through the celebration; it ends when the unicorn is through the door.
constexpr float kExitCap = 8.f;

// Where a fighter's magic leaves from, and where on the other it aims.
constexpr float kAimHeight = 1.5f;
constexpr float kAimAhead = 0.9f;
constexpr float kTargetHeight = 1.1f;

using engine::setActive;

CutScenesManager* cameras() {
    return CutScenesManager::instance.get();
}

}  // namespace

void TurnBattle::created() {
    instance.replace(*this);
}

Speedometer* TurnBattle::gauge() const {
    return speedometer ? speedometer->getComponent<Speedometer>() : nullptr;
}

engine::ui::Button* TurnBattle::button() const {
    return kickButton ? kickButton->getComponent<engine::ui::Button>() : nullptr;
}

void TurnBattle::playOnUnicorn(engine::StateName state) {
    if (ActivityContext* context = ActivityContext::of(*this)) context->playAnimation(state);
}

void TurnBattle::StartBattle() {
    if (started_) return;
    started_ = true;
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) return;
    if (HUDScript* hud = context->hud()) {
        speedometer = hud->speedometer;
        kickButton = hud->speedometerButton;
    }
    if (engine::SceneObject* unicorn = context->unicorn()) player = unicorn->handle();
    takeEnemyHealthBar(*context);
    context->stopPlayerControls();
    context->begin();
    if (Stats* stats = player ? player->getComponent<Stats>() : nullptr) stats->WinAction();
    startSequence(opening());
}

// The opponent's bar is the kind's HUD part: its stats drop it as they are hit.
void TurnBattle::takeEnemyHealthBar(ActivityContext& context) {
    engine::SceneObject* part = context.hudPart(names::EnemyHealth);
    if (!part) return;
    HealthBar = part->handle();
    Stats* stats = Enemy ? Enemy->enemyStats.get() : nullptr;
    auto* fill = part->transform().find("Fill");
    if (!stats || !fill) return;
    if (auto* image = fill->object().getComponent<engine::ui::Image>()) {
        stats->Health = engine::handleTo(*image);
        stats->HealthBg = engine::handleTo(*image);
    }
}

engine::Sequence TurnBattle::opening() {
    co_await engine::wait(1.0);
    if (CutScenesManager* fades = cameras()) fades->FadeInScreen();
    ActivityContext* context = ActivityContext::of(*this);
    if (HUDScript* hud = context ? context->hud() : nullptr) {
        setActive(hud->RightPause, false);
        setActive(hud->CenterPause, false);
    }
    co_await engine::wait(1.0);
    setActive(HealthBar, true);
    if (Enemy && enemyPostion) {
        Enemy->transform().setPositionAndRotation(enemyPostion->transform().position(),
                                                  enemyPostion->transform().rotation());
    }
    if (player && playerPosition) {
        player->transform().setPositionAndRotation(playerPosition->transform().position(),
                                                   playerPosition->transform().rotation());
    }
    if (CutScenesManager* camera = cameras()) camera->SetUpCameraDirect(fightCamPost.get());
    if (player && Enemy) {
        aim(*player, Enemy->object());
        aim(Enemy->object(), *player);
    }
    co_await engine::wait(1.0);
    if (CutScenesManager* fades = cameras()) fades->FadeOutScreen();
    co_await engine::wait(0.5);
    if (Speedometer* meter = gauge()) {
        meter->mode = Speedometer::SwingMode;
        meter->object().setActive(true);
    }
    if (engine::ui::Button* kick = button(); kick && player) {
        const auto fighter = player;
        attackListener_ = kick->onClick.subscribe([fighter] {
            if (Stats* stats = fighter ? fighter->getComponent<Stats>() : nullptr) {
                stats->StartAttack();
            }
        });
    }
    if (context) {
        context->showHint(context->term(names::Hint));
        if (auto* label =
                kickButton ? kickButton->getComponentInChildren<engine::ui::Text>(true) : nullptr) {
            label->text = context->term(names::Button);
        }
    }
    NextMove();
    if (SnakeLevel) offerAttack();
}

// Each fighter's magic leaves from its horn's height straight at the other, so every shot
// arrives whatever the ground between them does.
void TurnBattle::aim(engine::SceneObject& shooter, const engine::SceneObject& target) {
    auto* stats = shooter.getComponent<Stats>();
    if (!stats) return;
    engine::SceneObject& spot = object().scene().createObject("DuelAim", &shooter);
    spot.transform().setLocalPosition({0.f, kAimHeight, kAimAhead});
    spot.transform().lookAt(target.transform().position() + engine::Vec3(0.f, kTargetHeight, 0.f));
    stats->magicSpot = spot.handle();
}

void TurnBattle::offerAttack() {
    setActive(kickButton, true);
    setActive(speedometer, true);
    if (Speedometer* meter = gauge()) meter->callstart();
}

void TurnBattle::NextMove() {
    if (ended_) return;
    reportProgress();
    if (enemyTurn) {
        if (EnemyMethods* enemy = Enemy.get()) enemy->EnemyAttack();
    } else if (!SnakeLevel) {
        offerAttack();
    }
    enemyTurn = !enemyTurn;
}

// The objective bar shows how much of the opponent's health is gone.
void TurnBattle::reportProgress() {
    const Stats* stats = Enemy ? Enemy->enemyStats.get() : nullptr;
    ActivityContext* context = ActivityContext::of(*this);
    if (!stats || !context || stats->maxHealth <= 0.f) return;
    context->reportProgress(1.f - stats->currentHealth / stats->maxHealth);
}

float TurnBattle::callstop() {
    if (ActivityContext* context = ActivityContext::of(*this)) context->hideHint();
    Speedometer* meter = gauge();
    return meter ? meter->callstop() : 180.f;
}

void TurnBattle::endturn() {
    attackListener_.reset();
    setActive(kickButton, false);
}

void TurnBattle::PlayerHit() {
    if (!SnakeLevel || ended_) return;
    playOnUnicorn(names::KnockedBack);
    ChangePositiontohit = true;
    walking_ = 0.f;
    startSequence(knockBackCamera());
}

// The camera glides to the knock-back spot, holds, and glides back; each glide ends on the
// angle between rotations or its time cap.
engine::Sequence TurnBattle::knockBackCamera() {
    CutScenesManager* camera = cameras();
    if (!camera) co_return;
    camera->SetUpCamera(HitCamPost.get());
    co_await engine::waitUntil([] { return !cameras() || !cameras()->gliding(); });
    co_await engine::wait(1.0);
    if ((camera = cameras())) camera->SetUpCamera(fightCamPost.get());
}

void TurnBattle::EndBattle() {
    // The opponent fell to the unicorn's attack; its bar and its one-second check may both
    // say so, and the duel ends once.
    if (!enemyTurn || ended_) return;
    ended_ = true;
    endturn();
    setActive(speedometer, false);
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) return;
    context->hideHint();
    context->stopPlayerControls();
    context->recordWin();
    if (SnakeLevel) {
        startSequence(snakeExit());
        return;
    }
    playOnUnicorn(names::Celebrate);
    startSequence(celebrateSoon());
}

engine::Sequence TurnBattle::celebrateSoon() {
    co_await engine::wait(2.0);
    if (ActivityContext* context = ActivityContext::of(*this)) context->celebrate(ActStatement);
}

engine::Sequence TurnBattle::snakeExit() {
    co_await engine::wait(3.5);
    if (Enemy) object().scene().destroy(Enemy->object());
    if (DoorHandle) {
        // The door swings open on its hinge.
        engine::tween::Tweens::install(engine()).rotateLocal(
            *DoorHandle, engine::fromEulerDegrees({0.f, -100.f, 0.f}), 1.2f);
    }
    co_await engine::wait(0.5);
    ChangePositiontoFight = false;
    ChangePositiontohit = false;
    ChangePositiontoEnd = true;
    walking_ = 0.f;
    co_await engine::wait(2.0);
    if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(engine::Impact::Medium);
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) co_return;
    if (HUDScript* hud = context->hud()) {
        setActive(hud->ObjectiveBG, false);
        setActive(hud->Header, false);
    }
    context->celebrate(ActStatement);
}

void TurnBattle::frame() {
    const float dt = engine().time().delta();
    walking_ += dt;
    if (ChangePositiontohit) walkToHitLine(dt);
    if (ChangePositiontoFight) walkBackToFight(dt);
    if (ChangePositiontoEnd) walkToExit(dt);
}

bool TurnBattle::arrived(const engine::Vec3& target, float within, float cap) const {
    return glm::distance(player->transform().position(), target) <= within || walking_ > cap;
}

void TurnBattle::walkTowards(const engine::Vec3& target, float share) {
    engine::Transform& moved = player->transform();
    moved.setPosition(glm::mix(moved.position(), target, std::clamp(share, 0.f, 1.f)));
}

// The duel's lines run across its own length (its local z): the unicorn keeps its place across
// the line and its height, and moves along the duel to the line's depth.
engine::Vec3 TurnBattle::onLine(const engine::SceneObject& line) const {
    const engine::Transform& duel = transform();
    engine::Vec3 at = duel.inverseTransformPoint(player->transform().position());
    at.z = duel.inverseTransformPoint(line.transform().position()).z;
    return duel.transformPoint(at);
}

void TurnBattle::walkToHitLine(float dt) {
    if (!player || !playerhitPosition) {
        ChangePositiontohit = false;
        return;
    }
    const engine::Vec3 target = onLine(*playerhitPosition);
    walkTowards(target, dt * kKnockBackRate);
    if (!arrived(target, kArrived, kWalkCap)) return;
    ChangePositiontohit = false;
    ChangePositiontoFight = true;
    walking_ = 0.f;
    playOnUnicorn(names::IdleWalk);
}

void TurnBattle::walkBackToFight(float dt) {
    if (!player || !playerPosition) {
        ChangePositiontoFight = false;
        return;
    }
    const engine::Vec3 spot = playerPosition->transform().position();
    const engine::Vec3 target{spot.x, player->transform().position().y, spot.z};
    walkTowards(target, dt * kWalkBackRate);
    if (!arrived(target, kArrived, kWalkCap)) return;
    ChangePositiontoFight = false;
    playOnUnicorn(names::Idle2);
    if (!ended_) offerAttack();
}

void TurnBattle::walkToExit(float dt) {
    if (!player || !playerEndPosition) {
        ChangePositiontoEnd = false;
        return;
    }
    const engine::Vec3 target = onLine(*playerEndPosition);
    playOnUnicorn(names::IdleWalk);
    walkTowards(target, dt * kExitRate);
    if (!arrived(target, kExitArrived, kExitCap)) return;
    ChangePositiontoEnd = false;
    playOnUnicorn(names::Idle2);
}

}  // namespace starmane
