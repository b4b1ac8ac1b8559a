#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace starmane::content {

// The launch scenes ("Splash", "AdBoot", "OpeningCutscene"), "MainMenu" and "HorseStable",
// at their listed build indices, and the menu templates they use.
void registerGameScenes(engine::Engine& engine);

// A run started in `scene` rather than through the menus: an act ("GamePlay") or the stable
// ("HorseStable") gets the menu manager that serves its screens, as a player coming from the menu
// has it (the stable then shows its care visit). Other scenes are left as they are.
void serveScreensToSceneAlone(engine::Engine& engine, std::string_view scene);

}  // namespace starmane::content
