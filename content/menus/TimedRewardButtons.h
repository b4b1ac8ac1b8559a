#pragma once

namespace engine {
class SceneObject;
}

namespace starmane {
class MainMenu;
}

// The main menu's timed rewards, set up on its buttons: the boost on the stable button's
// "Horse Stable", the daily gift on the gift button's "Daily Reward" (where the rewarded-ad
// router finds them).
namespace starmane::content::menus {

void attachBoostTimer(engine::SceneObject& horseStable, MainMenu& menu);

}  // namespace starmane::content::menus
