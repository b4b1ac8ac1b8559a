/*
 * Starts scene loads, either behind a loading screen that takes over the pending load or directly
 * by build index.
 */
#include "game/menus/SceneChanges.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/MenuManagerScript.h"

#include <string>

namespace starmane {
void loadCovered(engine::Engine& engine, LoadingMenu* cover, std::string_view scene) {
    auto load = engine.scenes().loadSceneAsync(scene);
    // The load is moved into the cover, which decides from then on when the switch happens.
    if (cover && load) cover->cover(std::move(load));
}

void loadBehindLoadingScreen(engine::Engine& engine, std::string_view scene) {
    engine.time().setTimeScale(1.f);
    MenuManagerScript* menus = MenuManagerScript::instance.get();
    // Without a menu manager, a loading screen that is already up still serves as cover.
    loadCovered(engine, menus ? menus->createLoadingScreen() : LoadingMenu::Instance.get(), scene);
}

void loadBuildIndex(engine::Engine& engine, int buildIndex) {
    // The number is looked up as text first, so an unknown index falls back to the main menu.
    if (!engine.scenes().resolve(std::to_string(buildIndex))) {
        engine::log::warn("no scene has build index {}; loading \"{}\" instead", buildIndex,
                          scenes::MainMenu);
        engine.scenes().loadSceneAsync(scenes::MainMenu);
        return;
    }
    engine.scenes().loadSceneAsync(buildIndex);
}

void loadNextBuildIndex(engine::Engine& engine) {
    loadBuildIndex(engine, engine.scenes().activeSceneIndex() + 1);
}

}  // namespace starmane
