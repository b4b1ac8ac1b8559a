/*
 * Runs the wall-breaking ending: wakes the walls one by one, plays the horn blast, fires a
 * projectile and finishes the act with a win. WallBreakingManager keeps the timing, FireProjectile
 * makes the ball and pushes it, and a BreakableWall finds that ball through the manager's instance
 * and tests its own distance to it every frame. The end can come from the wall marked endsTheAct
 * or from the fallback timer, and Ending lets just the first signal through to win.
 */
#include "game/activities/kick_tree/WallBreakingManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/effects/Debris.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/kick_tree/KickTreeNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"

namespace starmane {
namespace {

// In seconds. With three walls the blast fires 1 + 3 × 0.5 + 2 + 0.8 = 5.3 after the start, and
// the fallback comes at 9.3.
constexpr double kSetUp = 1.0;
constexpr double kWallSpacing = 0.5;
constexpr double kBeforeBlast = 2.0;
constexpr double kBlastPose = 0.8;
constexpr double kBeforeWin = 1.5;
constexpr double kBlastFallback = 4.0;
// A broken wall's stones, and how hard the blast throws them on.
constexpr int kWallPieces = 16;
constexpr float kStoneSize = 0.5f;
constexpr float kBlowSpeed = 3.f;

void hideAllControls(GameManagerScript& hub) {
    if (!hub.HUDObject) return;
    if (auto* hud = hub.HUDObject->getComponent<HUDScript>(); hud && hud->AllControls)
        hud->AllControls->setActive(false);
}

// A wall comes alive: its animator starts, or the wall shows when it has none.
void wakeWall(engine::SceneObject& wall) {
    wall.setActive(true);
    if (auto* animator = wall.getComponentInChildren<engine::Animator>(true))
        animator->setEnabled(true);
}

}  // namespace

void FireProjectile::FireProjectileNow() {
    // Without a prefab or a spawn point there is no ball for the walls to find, and the fallback
    // timer ends the act.
    if (!projectilePrefab || !spawnPosition) return;
    const engine::Transform& spawn = spawnPosition->transform();
    engine::SceneObject& ball =
        object().scene().instantiate(projectilePrefab, spawn.position(), spawn.rotation());
    // Stored before the push, because AddForceAgain works on the stored handle.
    projectile = ball.handle();
    AddForceAgain();
    if (vCam) vCam->setActive(true);
}

void FireProjectile::AddForceAgain() {
    if (!projectile) return;
    // Aims anew before each push, as the force follows the ball's forward direction; without a
    // target it keeps its heading.
    if (pojectileTarget) projectile->transform().lookAt(pojectileTarget->transform().position());
    if (auto* body = projectile->getComponent<engine::RigidBody>())
        body->addForce(projectile->transform().forward() * speed);
}

void BreakableWall::frame() {
    WallBreakingManager* manager = WallBreakingManager::instance.get();
    FireProjectile* fire = manager ? manager->fireProjectile.get() : nullptr;
    if (!fire || !fire->projectile) return;
    // Measured to a point 1.4 above the wall's origin, not to the origin itself.
    const float distance = glm::distance(fire->projectile->transform().position(),
                                         transform().position() + engine::Vec3(0.f, 1.4f, 0.f));
    if (distance > reach) return;
    // Reads the ball's heading, so it has to come before the ball is destroyed below.
    crumble(fire->projectile->transform().forward());
    if (endsTheAct) {
        object().scene().destroy(*fire->projectile);
        manager->Ending();
    } else {
        // A wall that doesn't end the act sends the ball on toward its target.
        fire->AddForceAgain();
    }
}

void BreakableWall::crumble(const engine::Vec3& blow) {
    engine::CrumbleSettings pieces;
    pieces.pieces = kWallPieces;
    pieces.pieceSize = kStoneSize;
    // The stones get the ball's direction at a speed of 3.
    pieces.push = blow * kBlowSpeed;
    engine::crumble(object(), pieces);
    if (ActivityContext* context = ActivityContext::of(*this))
        context->playSound(kick_tree_names::Crumble);
}

void WallBreakingManager::created() {
    instance.replace(*this);
}

void WallBreakingManager::started() {
    if (GameManagerScript* hub = GameManagerScript::instance.get()) {
        hideAllControls(*hub);
        if (hub->currentPlayer && PlayerPosition) {
            // The player is placed first and activated after, so it doesn't appear at its old
            // spot.
            hub->currentPlayer->transform().setPositionAndRotation(
                PlayerPosition->transform().position(), PlayerPosition->transform().rotation());
            hub->currentPlayer->setActive(true);
        }
        TotalBreakableWalls = hub->DevilFruitCollected;
        // Activity 0 with episode number 0 counts as the first act; 1 + 0 doesn't.
        const bool firstAct = hub->currentActivity + hub->GetEpisodeNumberForAnalysis() == 0;
        if (firstAct && UnicornDeepAnalysisManager::Instance()) {
            if (OrvoAnalysisManager* analytics = OrvoAnalysisManager::Instance())
                analytics->DeepAnalysis_Level1("WallBreakStart");
        }
    }
    startSequence(wallsAndBlast());
}

engine::Sequence WallBreakingManager::wallsAndBlast() {
    co_await engine::wait(kSetUp);
    for (const auto& wall : Walls) {
        if (wall) wakeWall(*wall);
        // Outside the check, so an empty entry in Walls still takes its half second.
        co_await engine::wait(kWallSpacing);
    }
    co_await engine::wait(kBeforeBlast);
    if (ActivityContext* context = ActivityContext::of(*this))
        context->playAnimation(kick_tree_names::HornBlast);
    co_await engine::wait(kBlastPose);
    if (fireProjectile) fireProjectile->FireProjectileNow();
    // A blast that never reaches the last wall still ends the act.
    co_await engine::wait(kBlastFallback);
    // Has no effect when a wall has already called it.
    Ending();
}

void WallBreakingManager::Ending() {
    // Every wall, or the projectile and a timer both, may signal the end; the act ends once.
    if (ending_) return;
    // Set before win starts, so a second signal during its 1.5 s wait can't start it again.
    ending_ = true;
    if (vCam_PlayerEnding) vCam_PlayerEnding->setActive(true);
    startSequence(win());
}

engine::Sequence WallBreakingManager::win() {
    co_await engine::wait(kBeforeWin);
    ActivityContext* context = ActivityContext::of(*this);
    // Without a context the win is neither recorded nor celebrated.
    if (!context) co_return;
    context->recordWin();
    // Repeated from the start, so controls shown since then are off during the celebration.
    if (GameManagerScript* hub = GameManagerScript::instance.get()) hideAllControls(*hub);
    context->celebrate("");
}

}  // namespace starmane
