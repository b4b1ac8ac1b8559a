/*
 * Wins the act when an object tagged Player enters, taking one health bit first; without a hub, or
 * once the act is won, it takes nothing.
 */
#include "game/activities/DestinationMarker.h"

#include "engine/core/SceneObject.h"
#include "game/level/GameManagerScript.h"
#include "game/state/UniversalHealthManger.h"

namespace starmane {

void DestinationMarker::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (!hub || hub->actWon()) return;
    UniversalHealthManger::SubtractBit();
    hub->OnlevelComplitionBE();
    hub->OnlevelComplitionFE();
}

}  // namespace starmane
