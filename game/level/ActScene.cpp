/*
 * Reaches the running act's objects through the GameManagerScript and CutScenesManager singletons
 * and switches them on or off. Each call looks them up afresh and skips a missing link, so callers
 * keep no handles and need no checks of their own.
 */
#include "game/level/ActScene.h"

#include "engine/core/SceneObject.h"
#include "game/level/CutScenesManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"

namespace starmane {

HUDScript* hubHud() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    return hub ? hub->HUD.get() : nullptr;
}

void showActControls(bool shown) {
    if (HUDScript* hud = hubHud(); hud && hud->AllControls) hud->AllControls->setActive(shown);
}

void showActWorld(bool shown) {
    if (const GameManagerScript* hub = GameManagerScript::instance.get();
        hub && hub->currentPlayer) {
        hub->currentPlayer->setActive(shown);
    }
    // Handled apart from the player, so the rig is still switched when there is no player.
    if (const CutScenesManager* cameras = CutScenesManager::instance.get()) {
        if (engine::SceneObject* rig = cameras->followRig()) rig->setActive(shown);
    }
}

}  // namespace starmane

namespace starmane {

void showActHud(bool shown) {
    if (const GameManagerScript* hub = GameManagerScript::instance.get(); hub && hub->HUDObject) {
        hub->HUDObject->setActive(shown);
    }
}

}  // namespace starmane
