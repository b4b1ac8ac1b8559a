#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace starmane {

class LoadingMenu;

// The game's named scenes. Their build indices are content's choice (content/scenes).
namespace scenes {
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view GamePlay = "GamePlay";
inline constexpr std::string_view HorseStable = "HorseStable";
}  // namespace scenes

// Loads `scene` in the background behind `cover`: the switch waits until its bar is full, so
// the player sees the bar fill before the old scene goes. Without a cover it happens at once.
void loadCovered(engine::Engine& engine, LoadingMenu* cover, std::string_view scene);

// The same with the menu manager's loading screen (none when there is no menu manager). The
// global time scale is set back to 1: a scene is never entered frozen.
void loadBehindLoadingScreen(engine::Engine& engine, std::string_view scene);

// Loads the scene at `buildIndex` in the background, without a loading screen. A build index
// that names no scene (a stored number gone wrong) loads "MainMenu" instead, with a log line.
void loadBuildIndex(engine::Engine& engine, int buildIndex);

// The scene after the active one in build order (the launch scenes hand over this way).
void loadNextBuildIndex(engine::Engine& engine);

}  // namespace starmane
