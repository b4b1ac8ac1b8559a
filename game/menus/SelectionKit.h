#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/analytics/UnicornMenus.h"
#include "game/menus/MenuType.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
namespace ui {
class RectTransform;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

// What the episode, act and character selections share: how they announce themselves, the checks
// before an offer, the gem payment and the pulse of their unlock buttons.
namespace starmane::selection {

// As a selection screen becomes active: the menu kind and the screen for analytics, the
// active menu, the standard banner.
void announce(MenuType menu, UnicornMenus screen);
// "Screens" analytics, once the screen has started.
void reportScreen(std::string_view screenName);
// The first-time flow's step, while the run is in it.
void reportFirstTimeStep(FTF_Analysis step);

void playSound(std::string_view name);
// Medium haptic impact and the button sound, as every menu control starts.
void buttonFeedback(engine::Engine& engine);
bool rewardedAdAvailable();
// Test buttons and free unlocks: only with the router's testing switch, which release builds
// never turn on.
bool testingAllowed();

// Takes `price` gems if the player holds that many, and lets the header's counter show the
// spend; false (and nothing taken) otherwise.
bool payGems(int price);

using engine::ui::setText;

// The entry of a per-item list (one per act, one per unicorn), null past its ends.
template <class T>
T* at(const std::vector<engine::Handle<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}
template <class T>
void showAt(const std::vector<engine::Handle<T>>& list, int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(list.size())) {
        engine::setActive(list[static_cast<std::size_t>(index)], shown);
    }
}

// Lays the screens out at once, so a row made this frame knows how far it can scroll.
void layoutNow(engine::Engine& engine);
// Scrolls a laid-out vertical list so that `entry`, one of its items, sits in the middle of the
// view (as near as the list's ends allow).
void scrollIntoView(engine::ui::ScrollView& list, const engine::ui::RectTransform& entry);

// A slow, endless breathing of a button that invites a tap; stopped with its object.
void pulse(engine::Engine& engine, engine::SceneObject& button);

}  // namespace starmane::selection
