#include "game/stable/RestartSideActivityManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/SceneChanges.h"
#include "game/stable/SideActivityManager.h"

namespace starmane {

void RestartSideActivityManager::triggerEnter(engine::SceneObject& other) {
    if (restarting_ || other.tag() != "Player") return;
    MenuManagerScript* menus = MenuManagerScript::instance.get();
    if (!menus) return;
    // The ending may have handed the scene over already; the scene is left once.
    SideActivityManager* manager = SideActivityManager::Instance.get();
    if (manager && !manager->claimHandOver()) return;
    restarting_ = true;
    menus->PlaySideActivity = true;
    engine().scenes().loadSceneAsync(scenes::GamePlay);
}

}  // namespace starmane
