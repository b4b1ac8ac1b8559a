/*
 * Runs a fighter's health, magic attacks, hit reactions, respawn and guide path. An attack picks
 * its strength from the power, waits for a clip event or a delay, then sends a Projectile; the
 * struck fighter's hitBy takes the damage and GetHit starts two sequences, one moving the bar and
 * one judging the outcome. The Battle singleton, when present, decides whether the bar drops and
 * is told when to move on or end. Much of the work runs in sequences that outlast the call that
 * started them.
 */
#include "game/unicorn/Stats.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/effects/LineRenderer.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Graphic.h"
#include "game/level/ActProgress.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/level/NavmeshPathDraw.h"
#include "game/state/GameConstants.h"
#include "game/state/SoundManager.h"
#include "game/state/UniversalHealthManger.h"
#include "game/unicorn/Battle.h"
#include "game/unicorn/Projectile.h"
#include "game/unicorn/vThirdPersonCamera2.h"

#include <algorithm>

namespace starmane {
namespace {

constexpr float kMagicDelay = 0.2f;
// The snake duel's magic leaves a little later, to match its longer wind-up.
constexpr float kSnakeMagicDelay = 0.24f;
constexpr double kStunSeconds = 1.0;
// Only the pause between two steps of the bar; how far each step drops comes from the frame time.
constexpr double kBarStep = 0.02;

void playSound(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

void heavyImpact(engine::Engine& engine) {
    if (auto* haptics = engine::Haptics::of(engine)) haptics->impact(engine::Impact::Heavy);
}

using engine::setActive;

HUDScript* hud() {
    GameManagerScript* hub = GameManagerScript::instance.get();
    return hub && hub->HUDObject ? hub->HUDObject->getComponent<HUDScript>() : nullptr;
}

}  // namespace

MagicAttack attackFor(float attackpower) {
    // Both ends count as strong: 72 and 108 give the strong attack, 71 and 109 the small one.
    return attackpower >= 72.f && attackpower <= 108.f ? MagicAttack::Strong : MagicAttack::Small;
}

float magicDamage(MagicAttack attack) {
    return attack == MagicAttack::Strong ? 40.f : 20.f;
}

void Stats::created() {
    // Clip events reach the attacks by these names, so they must match the ones used in the clips.
    bindOperation("SmallMagic", [this] { SmallMagic(); });
    bindOperation("BigMagic", [this] { BigMagic(); });
}

void Stats::started() {
    // Taken before the early return below, so RespawnPlayer has a place to go even without a game
    // manager.
    SpawnPos = transform().position();
    SpawnRot = transform().rotation();
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (!hub) return;
    if (object().compareTag("Player")) {
        if (HUDScript* overlay = hud(); overlay && overlay->HealthBar) {
            // The player uses the HUD's bar in place of its own; other fighters keep the one they
            // were given.
            Health = overlay->HealthBar;
            HealthBg = overlay->HealthBar;
        }
    }
    if (hub->currentActivity > 1 && hub->EpisodeNum > 0) {
        EquipHooves();
        setActive(TrailEffect, true);
    }
    if (hub->EpisodeNum == 2) setActive(SnowTrail, true);
}

void Stats::collisionEnter(engine::SceneObject& other) {
    if (other.compareTag("DamageProjectile")) {
        if (auto* shot = other.getComponent<Projectile>()) hitBy(*shot);
    } else if (other.compareTag("Fire") && object().compareTag("Player")) {
        FireHit();
    }
}

// Shots may be triggers too; they hurt the same way.
void Stats::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("DamageProjectile")) return;
    if (auto* shot = other.getComponent<Projectile>()) hitBy(*shot);
}

void Stats::collisionExit(engine::SceneObject& /*other*/) {
    Fall = true;
}

void Stats::hitBy(Projectile& shot) {
    // A shot leaves from inside or next to its shooter; and one shot lands once, even when
    // its collider and trigger both report the contact.
    if (shot.firedBy(object()) || shot.object().destroyPending()) return;
    hit = shot.damage;
    const Battle* duel = Battle::instance.get();
    // During a duel, enemyTurn is set while the unicorn's attack resolves, so a hit landing then
    // costs no health bit. Hits outside a duel do.
    if (!duel || !duel->enemyTurn) UniversalHealthManger::SubtractBit();
    shot.Blast();
    playState(HitStyle);
    shock();
    // This marks the shot as pending removal, which the guard above reads when a second contact
    // arrives. The blast comes first because it needs the shot's position.
    object().scene().destroy(shot.object());
    GetHit(hit);
    heavyImpact(engine());
}

void Stats::shock() {
    if (object().compareTag("Enemy")) {
        startSequence(showFor(ElectricStunBlue, false));
    } else if (object().compareTag("Player")) {
        startSequence(showFor(SnakeLevel ? ElectricStunGreen : ElectricStunPink, true));
    }
}

// The handle is taken by value so the sequence still holds it after the wait.
engine::Sequence Stats::showFor(engine::Handle<engine::SceneObject> effect, bool tellTheDuel) {
    setActive(effect, true);
    if (tellTheDuel) {
        if (Battle* duel = Battle::instance.get()) duel->PlayerHit();
    }
    co_await engine::wait(kStunSeconds);
    setActive(effect, false);
}

void Stats::GetHit(float damage) {
    playSound("HitElectric");
    currentHealth -= damage;
    // For example, 60 of 100 health less 20 damage gives a target of 0.4. Health below zero gives
    // an empty bar, as does a maximum of zero, which also avoids the division.
    const float target = maxHealth > 0.f ? std::clamp(currentHealth / maxHealth, 0.f, 1.f) : 0.f;
    // In a duel the hit fighter's bar drops only while the unicorn's attack resolves; outside
    // one the bar always follows the health.
    const Battle* duel = Battle::instance.get();
    // An earlier drop is stopped first, or two sequences would lower the same bar at once. The new
    // handle must exist before whoWon starts, since that waits on it.
    stopSequence(bar_);
    bar_ = startSequence(healthBar(target, !duel || duel->enemyTurn));
    startSequence(whoWon(bar_));
}

engine::Sequence Stats::healthBar(float target, bool lower) {
    if (lower) {
        while (Health && Health->fillAmount() > target) {
            // The larger of the two values keeps the last step from overshooting the target.
            Health->setFillAmount(std::max(target, Health->fillAmount() - engine().time().delta()));
            co_await engine::wait(kBarStep);
        }
    }
    const float left = Health ? Health->fillAmount() : target;
    // An emptied bar gives no next move; whoWon ends the battle instead. A bar that was not
    // lowered still passes the turn on.
    if (left > 0.f) {
        if (Battle* duel = Battle::instance.get()) duel->NextMove();
    }
}

engine::Sequence Stats::whoWon(engine::SequenceHandle bar) {
    co_await engine::wait(1.0);
    if (losing()) {
        playState(LoseStyle);
        if (SnakeLevel) {
            if (Battle* duel = Battle::instance.get()) setActive(duel->HealthBar, false);
        }
        if (auto* animator = object().getComponentInChildren<engine::Animator>()) {
            // The cap keeps a long losing clip from holding up the result for more than 3 s.
            co_await engine::wait(std::min(animator->stateLength(), 3.f));
        }
        playState("Lie_Down");
    }
    // A bar still dropping after the second decides once it has stopped.
    co_await engine::waitFor(bar);
    // The shown fill decides, not currentHealth. Each hit starts its own whoWon, so ended_ makes
    // sure this fighter ends the battle only once.
    if (ended_ || !Health || Health->fillAmount() > 0.f) co_return;
    if (Battle* duel = Battle::instance.get()) {
        ended_ = true;
        duel->EndBattle();
    }
}

void Stats::StartAttack() {
    Battle* duel = Battle::instance.get();
    if (!duel) return;
    // The power read here sets the whole attack: 90 is strong and deals 40 damage, 50 is small and
    // deals 20.
    attackPower = duel->callstop();
    setActive(duel->speedometer, false);
    setActive(duel->kickButton, false);
    Attack(attackPower);
}

void Stats::Attack(float attackpower) {
    const MagicAttack attack = attackFor(attackpower);
    const std::string& state = attack == MagicAttack::Strong ? heavyattack : smallattack;
    playSound("happyhorsevoice ");
    // The clip's event fires the magic at its point; without the clip, and in the snake duel
    // (whose clips carry no events), it leaves after the usual delay.
    if (hasState(state)) playState(state);
    if (SnakeLevel || !hasState(state)) fire(attack, kMagicDelay);
}

void Stats::SmallMagic() {
    fire(MagicAttack::Small, kMagicDelay);
}

void Stats::BigMagic() {
    fire(MagicAttack::Strong, kMagicDelay);
}

void Stats::fire(MagicAttack attack, float delay) {
    startSequence(shot(attack, delay));
}

engine::Sequence Stats::shot(MagicAttack attack, float delay) {
    // The snake duel's delay is added to the usual one: 0.2 + 0.24 = 0.44 s.
    co_await engine::wait(SnakeLevel ? delay + kSnakeMagicDelay : delay);
    playSound("FireElectric");
    if (!magicAttack) co_return;
    // Looked up after the wait, so the shot leaves from where the fighter stands now, or from its
    // own transform when no spot is set.
    const engine::Transform& spot = magicSpot ? magicSpot->transform() : transform();
    // In the world, not under the fighter: a body parented to a moving fighter would be
    // dragged along with it.
    engine::SceneObject& made =
        object().scene().instantiate(magicAttack, spot.position(), spot.rotation());
    if (auto* projectile = made.getComponentInChildren<Projectile>()) {
        projectile->damage = magicDamage(attack);
        // Set right after the shot is made, so that firedBy recognises the shooter when the shot
        // touches it on the way out.
        projectile->shooter = object().handle();
    }
    if (auto* body = made.getComponentInChildren<engine::RigidBody>()) {
        body->addForce(spot.forward() * magicForce);
    }
}

void Stats::BearHit() {
    startSequence(bearHit());
}

engine::Sequence Stats::bearHit() {
    if (GameManagerScript::instance) heavyImpact(engine());
    playSound("Loose");
    co_await engine::wait(0.8);
    playSound("hit");
    UniversalHealthManger::SubtractBit();
    co_await engine::wait(2.0);
}

void Stats::FireHit() {
    heavyImpact(engine());
    playSound("hit");
}

void Stats::WinAction() {
    if (GameManagerScript* hub = GameManagerScript::instance.get()) {
        hub->PlayPlayerAnimation(winStyle);
    }
}

void Stats::RespawnAfterTime() {
    // The fighter is passed as an argument because the sequence keeps its arguments across the
    // wait, while a capture would be lost with the temporary lambda.
    startSequence([](Stats& stats) -> engine::Sequence {
        co_await engine::wait(2.0);
        stats.RespawnPlayer();
    }(*this));
}

void Stats::RespawnPlayer() {
    if (HUDScript* overlay = hud()) {
        setActive(overlay->JoyStick, true);
        setActive(overlay->Jump, true);
    }
    if (auto* body = object().getComponent<engine::RigidBody>()) {
        // Without clearing both velocities, the speed of the fall would carry on at the spawn
        // point.
        body->setVelocity(engine::Vec3(0.f));
        body->setAngularVelocity(engine::Vec3(0.f));
    }
    transform().setPositionAndRotation(SpawnPos, SpawnRot);
    if (auto* follow = vThirdPersonCamera2::instance(object().scene())) {
        follow->SetMainTarget(&object());
    }
    // Leaving any contact sets this flag, so it is cleared once the fighter is back in place.
    Fall = false;
}

void Stats::EquipHooves() {
    for (const auto& hoof : Hooves) setActive(hoof, true);
}

void Stats::StartMagic() {
    setActive(Magic, true);
}

void Stats::StopMagic() {
    setActive(Magic, false);
}

void Stats::ensurePathDrawer() {
    if (navMeshPathDraw) return;
    engine::SceneObject& drawer = object().scene().createObject("GuidePath", &object());
    // Switched off before the components are added, so the path stays idle until userNavigatePath
    // has given it a destination.
    drawer.setActive(false);
    drawer.addComponent<engine::LineRenderer>().startColor = engine::Color(0.4f, 0.9f, 1.f, 0.8f);
    auto& path = drawer.addComponent<NavmeshPathDraw>();
    // The fighter's own body is not ground.
    path.groundLayers = ~(1u << static_cast<unsigned>(object().layer()));
    navMeshPathDraw = engine::handleTo(path);
}

void Stats::userNavigatePath(engine::Handle<engine::SceneObject> destination) {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    if (!hub || !destination) return;
    const int level =
        analyticsLevelNumber(GameConstants::read(keys::Episode), hub->currentActivity);
    // The guide is offered only on the first two levels; elsewhere the request is dropped and no
    // drawer is made.
    if (level != 1 && level != 2) return;
    ensurePathDrawer();
    NavmeshPathDraw& path = *navMeshPathDraw;
    path.destination = std::move(destination);
    // A path already showing must be redrawn for the new destination; a hidden one is switched on,
    // after the destination is in place.
    if (path.object().activeSelf()) {
        path.Draw();
    } else {
        path.object().setActive(true);
    }
}

void Stats::stopNavigatePath() {
    if (!navMeshPathDraw) return;
    // The drawer is hidden and kept, so the next request reuses it.
    navMeshPathDraw->object().setActive(false);
    navMeshPathDraw->destination.reset();
}

void Stats::playState(const std::string& state) {
    if (auto* animator = object().getComponentInChildren<engine::Animator>()) animator->play(state);
}

bool Stats::hasState(const std::string& state) const {
    const auto* animator = object().getComponentInChildren<engine::Animator>();
    // A missing animator or controller counts as a missing state, which makes Attack fire on the
    // delay instead of waiting for a clip event.
    return animator && animator->controller && animator->controller->stateIndex(state) >= 0;
}

}  // namespace starmane
