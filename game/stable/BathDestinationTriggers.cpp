/*
 * Turns the arrival of an object tagged Player into the bath's action state, then hides the point
 * until the unicorn next heads for it.
 */
#include "game/stable/BathDestinationTriggers.h"

#include "engine/core/SceneObject.h"
#include "game/stable/BathActivityManager.h"

namespace starmane {

void BathDestinationTriggers::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    BathActivityManager* bath = BathActivityManager::Instance.get();
    if (!bath) return;
    bath->ChangeBathState(PlayerBathStates::ACTION_ON_REACHING_DESTINATION);
    object().setActive(false);
}

}  // namespace starmane
