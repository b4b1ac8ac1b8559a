/*
 * Handles a player running into the fence. The first parents above the player lead to the board,
 * whose agent is stopped before the act plays the hit and the fence breaks up. Board, act and
 * effect are each optional, so a missing one skips only its own part.
 */
#include "game/activities/surf/surfHitFence.h"

#include "engine/core/Scene.h"
#include "engine/effects/Debris.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/surf/SurfBoard.h"
#include "game/activities/surf/SurfNames.h"

namespace starmane {

namespace {

namespace names = surf_names;

constexpr int kPlanks = 12;
constexpr float kThrow = 4.f;

}  // namespace

void surfHitFence::triggerEnter(engine::SceneObject& other) {
    // An inactive fence ignores contact, so one that is already gone costs nothing more.
    if (!other.compareTag("Player") || !object().activeSelf()) return;
    StuckPlayer = other.handle();
    // The unicorn stands on the board's lifting part, under the board.
    const engine::SceneObject* lift = other.parentObject();
    // The board is two levels above the player; a missing level leaves it null.
    engine::SceneObject* boardObject = lift ? lift->parentObject() : nullptr;
    auto* board = boardObject ? boardObject->getComponent<SurfBoard>() : nullptr;
    if (board && board->agent) board->agent->speed = 0.f;
    if (ActivityContext* context = ActivityContext::of(*this)) {
        context->takeHealthBit();
        context->stopLoop(names::Surf);
        context->playAnimation(chase_names::GetHit);
        context->playSound(chase_names::Hit);
        context->playSound(names::Crumble);
    }
    if (HitVFX) {
        object().scene().instantiate(HitVFX, other.transform().position(),
                                     engine::identityRotation());
    }
    if (board) board->ContinueSurfCaller();
    // The fence breaks into planks thrown along the board's way.
    engine::CrumbleSettings planks;
    planks.pieces = kPlanks;
    // Forward is scaled to a push of 4.
    planks.push = other.transform().forward() * kThrow;
    engine::crumble(object(), planks);
}

}  // namespace starmane
