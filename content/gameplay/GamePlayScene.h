#pragma once

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace starmane::content {

// The unicorn's own layer, so the camera's obstacle test never hits the unicorn itself.
inline constexpr int kPlayerLayer = 8;

// "GamePlay": one act of the stored episode per load, in that episode's world.
void registerGamePlayScene(engine::Engine& engine);

// A run that starts in "GamePlay" has not come through the menus: the menu manager that serves
// the act's screens (pause, summary, the next act in play order) is made for it, opening no menu.
void serveActScreensWithoutMenus(engine::Engine& engine);

// Every act plays the named activity kind, with that kind's own settings, instead of the one the
// act table gives it (--act-kind): a kind tried out in any world, or the act frame alone with the
// plain walk. Takes effect at the next load of "GamePlay"; an error when no kind has that name.
std::optional<std::string> playEveryActAs(engine::Engine& engine, const std::string& kind);

}  // namespace starmane::content
