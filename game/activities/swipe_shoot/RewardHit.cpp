/*
 * Turns the ball's first contact into one counted hit, then spawns the effect and deactivates the
 * target.
 */
#include "game/activities/swipe_shoot/RewardHit.h"

#include "engine/core/Scene.h"
#include "game/activities/swipe_shoot/BallShootCode.h"
#include "game/activities/swipe_shoot/SwipeShootNames.h"

namespace starmane {

void RewardHit::collisionEnter(engine::SceneObject& other) {
    if (hit_ || !other.compareTag(swipe_shoot_names::BallTag)) return;
    // Set before anything else, so a further contact cannot count again.
    hit_ = true;
    if (BallShootCode* game = shooting.get()) game->targetHit();
    if (HitVFX)
        object().scene().instantiate(HitVFX, transform().position(), engine::identityRotation());
    object().setActive(false);
}

}  // namespace starmane
