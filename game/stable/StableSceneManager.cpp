/*
 * Shows one of the scene's two contents and hides the other, depending on whether a menu manager
 * instance is alive.
 */
#include "game/stable/StableSceneManager.h"

#include "game/menus/MenuManagerScript.h"

namespace starmane {

void StableSceneManager::activated() {
    const bool throughTheMenus = static_cast<bool>(MenuManagerScript::instance);
    if (auto* tour = GameplayCutScene.get()) tour->setActive(!throughTheMenus);
    if (auto* visit = StableBoostScene.get()) visit->setActive(throughTheMenus);
}

}  // namespace starmane
