#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// The launch scenes ("Splash", "AdBoot", "OpeningCutscene"), "MainMenu" and "HorseStable",
// at their listed build indices, and the menu templates they use.
void registerGameScenes(engine::Engine& engine);

}  // namespace starmane::content
