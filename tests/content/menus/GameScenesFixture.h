#pragma once

#include "content/Content.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/StoreTest.h"

#include <string>

namespace starmane::testing {

// The game's own content (scenes, templates, story) on a headless engine with the UI.
class GameScenesTest : public StoreTest {
  protected:
    GameScenesTest() {
        GameConstants::NEXTEPISODEMODE = 0;
        GameConstants::WantToBuyOrClaim = false;
        GameConstants::JustShowUnicornScreen = false;
        platform::installPhysics(engine());
        engine::ui::UiSystem::install(engine());
        const auto error = content::registerContent(engine());
        EXPECT_FALSE(error) << *error;
    }

    MenuManagerScript& enterMenu() {
        engine().scenes().loadScene("MainMenu");
        step(2);
        EXPECT_TRUE(MenuManagerScript::instance);
        return *MenuManagerScript::instance.get();
    }

    // Taps a widget by path, after a frame so the layout has run.
    void tap(const std::string& path) {
        step();
        const engine::ui::TapResult result = engine::ui::tapPath(scene(), path);
        EXPECT_TRUE(result) << path << ": " << result.reason;
        step();
    }

    bool exists(const std::string& name) { return scene().find(name) != nullptr; }
    const std::string& activeScene() { return engine().scenes().activeSceneName(); }
};

}  // namespace starmane::testing
