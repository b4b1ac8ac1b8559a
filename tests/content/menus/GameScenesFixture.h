#pragma once

#include "content/Content.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/Settings.h"
#include "game/state/GameConstants.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/StoreTest.h"

#include <string>

namespace starmane::testing {

// The game's own content (scenes, templates, story) on `engine`, with physics and the UI, and
// the cross-scene flags of an earlier test cleared.
inline void installGameContent(engine::Engine& engine) {
    GameConstants::NEXTEPISODEMODE = 0;
    GameConstants::WantToBuyOrClaim = false;
    GameConstants::JustShowUnicornScreen = false;
    Settings::ReopenAfterReload = false;
    platform::installPhysics(engine);
    engine::ui::UiSystem::install(engine);
    const auto error = content::registerContent(engine);
    EXPECT_FALSE(error) << *error;
}

// The game's own content (scenes, templates, story) on a headless engine with the UI.
class GameScenesTest : public StoreTest {
  protected:
    GameScenesTest() { installGameContent(engine()); }

    // Enters the menu scene. The launch's first main menu opens the daily-reward calendar while
    // a day is waiting; tests of what lies under it close it, as a player would.
    MenuManagerScript& enterMenu() {
        MenuManagerScript& menus = enterMenuWithCalendar();
        if (exists(kCalendar)) tap(std::string(kCalendar) + "/Panel/CloseButton");
        return menus;
    }
    MenuManagerScript& enterMenuWithCalendar() {
        engine().scenes().loadScene("MainMenu");
        step(2);
        EXPECT_TRUE(MenuManagerScript::instance);
        return *MenuManagerScript::instance.get();
    }
    static constexpr const char* kCalendar = "DailyRewardMenu(Clone)";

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
