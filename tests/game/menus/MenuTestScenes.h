#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "tests/support/StoreTest.h"

#include <string>

namespace starmane::testing {

// A menu scene whose manager holds bare stand-in screens (tagged "UUI" like the real ones), a
// real loading screen and a real character selection, plus empty "GamePlay" and
// "HorseStable" scenes to leave for.
class MenuTest : public StoreTest {
  protected:
    MenuTest() {
        GameConstants::NEXTEPISODEMODE = 0;
        GameConstants::WantToBuyOrClaim = false;
        GameConstants::JustShowUnicornScreen = false;
        engine().scenes().registerScene("MainMenu", 3, [](engine::Scene& scene) {
            auto& menus = scene.createObject("MenuManager").addComponent<MenuManagerScript>();
            menus.MainMenu = screen("MainMenu");
            menus.EpisodeSelection = screen("EpisodeSelection");
            menus.ActivitySelection = screen("ActivitySelection");
            menus.HealthShop = screen("Health Shop");
            menus.Settings = screen("Settings");
            menus.TopBar = engine::Template("TopBar", [](engine::SceneObject&) {});
            menus.ChracterSelection = engine::Template("CharacterSelection", [](auto& root) {
                root.setTag("UUI");
                root.template addComponent<CharacterSelection>();
            });
            menus.LoadingScreen = loadingScreen();
        });
        engine().scenes().registerScene("GamePlay", 4, [](engine::Scene&) {});
        engine().scenes().registerScene("HorseStable", 5, [](engine::Scene&) {});
    }

    static engine::Template screen(std::string name) {
        return engine::Template(std::move(name),
                                [](engine::SceneObject& root) { root.setTag("UUI"); });
    }

    static engine::Template loadingScreen() {
        return engine::Template("LoadingScreen", [](engine::SceneObject& root) {
            namespace widgets = engine::ui::widgets;
            auto& loading = root.addComponent<LoadingMenu>();
            auto& bar = widgets::image(root, "slider", {});
            bar.fillMethod = engine::ui::FillMethod::Horizontal;
            bar.setFillAmount(0.f);
            loading.slider = engine::handleTo(bar);
            loading.progressText = engine::handleTo(widgets::text(root, "progressText", "0%"));
        });
    }

    MenuManagerScript& enterMenu() {
        engine().scenes().loadScene("MainMenu");
        step(2);
        EXPECT_TRUE(MenuManagerScript::instance);
        return *MenuManagerScript::instance.get();
    }

    // Leaves the menu scene and comes back, as a round trip through a level does.
    MenuManagerScript& reenterMenu() {
        engine().scenes().loadScene("GamePlay");
        step(2);
        return enterMenu();
    }

    // Root objects named `name` that are not on their way out.
    int count(const std::string& name) {
        int found = 0;
        for (const engine::SceneObject* root : scene().rootObjects()) {
            found += root->name() == name && !root->destroyPending() ? 1 : 0;
        }
        return found;
    }

    const std::string& activeScene() { return engine().scenes().activeSceneName(); }
};

}  // namespace starmane::testing
