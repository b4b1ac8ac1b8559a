#include "game/activities/surf/surfHitFence.h"

#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/surf/SurfBoard.h"
#include "game/activities/surf/SurfNames.h"

namespace starmane {

namespace names = surf_names;

void surfHitFence::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player") || !object().activeSelf()) return;
    StuckPlayer = other.handle();
    // The unicorn stands on the board's lifting part, under the board.
    const engine::SceneObject* lift = other.parentObject();
    engine::SceneObject* boardObject = lift ? lift->parentObject() : nullptr;
    auto* board = boardObject ? boardObject->getComponent<SurfBoard>() : nullptr;
    if (board && board->agent) board->agent->speed = 0.f;
    if (ActivityContext* context = ActivityContext::of(*this)) {
        context->takeHealthBit();
        context->stopLoop(names::Surf);
        context->playAnimation(chase_names::GetHit);
        context->playSound(chase_names::Hit);
    }
    if (HitVFX) {
        object().scene().instantiate(HitVFX, other.transform().position(),
                                     engine::identityRotation());
    }
    if (board) board->ContinueSurfCaller();
    object().setActive(false);
}

}  // namespace starmane
