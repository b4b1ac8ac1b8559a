/*
 * Decides what a fight's projectile does on contact. Both contact callbacks lead to touched(),
 * which plays the fizzle and picks a branch by actor, the thrower. That branch goes by the tag of
 * what was hit: it may blast, reports the outcome to the scene's FightBoss, and removes the
 * projectile. A tag that no branch names leaves the projectile in flight and unspent, so a later
 * contact still counts.
 */
#include "game/activities/boss/EnemyFire.h"

#include "engine/core/Scene.h"
#include "game/activities/boss/BossNames.h"
#include "game/activities/boss/FightBoss.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/state/UniversalHealthManger.h"
#include "game/unicorn/Projectile.h"
#include "game/unicorn/Stats.h"

#include <array>
#include <string>

namespace starmane {
namespace {

namespace names = boss_names;

constexpr double kEmissionSeconds = 1.5;

// Gives the first boss the scene lists, or null when there is none, so callers test it before
// reporting.
FightBoss* bossOf(const engine::Scene& scene) {
    for (FightBoss* boss : scene.findComponents<FightBoss>()) return boss;
    return nullptr;
}

}  // namespace

bool isLandingSurface(std::string_view tag) {
    static constexpr std::array<std::string_view, 3> surfaces{"Wall", "Ground", "surface"};
    for (std::string_view surface : surfaces) {
        if (tag == surface) return true;
    }
    return false;
}

void EnemyFire::started() {
    if (!EmissionEffect) return;
    engine::SceneObject& effect = object().scene().instantiate(
        EmissionEffect, transform().position(), transform().rotation());
    // The scene holds this timer, so the effect still goes on time when the projectile lands
    // first.
    object().scene().destroy(effect, kEmissionSeconds);
}

void EnemyFire::collisionEnter(engine::SceneObject& other) {
    touched(other);
}

void EnemyFire::triggerEnter(engine::SceneObject& other) {
    touched(other);
}

void EnemyFire::touched(engine::SceneObject& other) {
    // A projectile lands once, however many contacts one touch reports.
    if (spent_) return;
    if (context) context->playSound(names::Fizzle);
    const std::string tag = other.tag();
    if (actor == Fire::Boss) {
        bossTouched(other, tag);
    } else {
        playerShotTouched(other, tag);
    }
}

void EnemyFire::bossTouched(engine::SceneObject& other, const std::string& tag) {
    FightBoss* boss = bossOf(object().scene());
    if (isLandingSurface(tag) || tag == "Fire") {
        blast();
        if (boss && !boss->defeated()) boss->attackLanded();
        removeProjectile();
    } else if (tag == "Player") {
        // The health bit is paid whether or not a boss is found or already beaten; only the effect
        // and the report depend on the boss.
        UniversalHealthManger::SubtractBit();
        if (boss && boss->strikeEffect()) {
            object().scene().instantiate(boss->strikeEffect(), transform().position(),
                                         engine::identityRotation());
        }
        if (auto* stats = other.getComponent<Stats>()) stats->FireHit();
        blast();
        if (boss && !boss->defeated()) boss->attackLanded();
        removeProjectile();
    } else if (tag == "Bear" || tag == "Spider") {
        // A boss's fire that meets a boss just vanishes, with no blast and no report.
        removeProjectile();
    }
}

void EnemyFire::playerShotTouched(engine::SceneObject& /*other*/, const std::string& tag) {
    FightBoss* boss = bossOf(object().scene());
    if (isLandingSurface(tag)) {
        blast();
        if (boss && !boss->defeated()) boss->shotMissed();
        removeProjectile();
    } else if (tag == "Player") {
        removeProjectile();
    } else if (tag == "Bear" || tag == "Spider") {
        blast();
        if (boss && !boss->defeated()) boss->shotLanded();
        removeProjectile();
    }
}

void EnemyFire::blast() {
    if (auto* projectile = object().getComponent<Projectile>()) projectile->Blast();
}

void EnemyFire::removeProjectile() {
    // This flag is what makes touched() ignore the further contacts of a projectile that has
    // landed.
    spent_ = true;
    object().scene().destroy(object());
}

}  // namespace starmane
