#include "game/activities/DestinationMarker.h"

#include "engine/core/SceneObject.h"
#include "game/level/GameManagerScript.h"

namespace starmane {

void DestinationMarker::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (!hub || hub->actWon()) return;
    hub->OnlevelComplitionBE();
    hub->OnlevelComplitionFE();
}

}  // namespace starmane
