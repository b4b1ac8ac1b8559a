/*
 * Shows the refilled energy, then behaves by where the care is played. In a stable visit it
 * reports its screen and waits for Home, which spends a boost and leaves through StableExit, or
 * Boost, which opens the energy shop. In a story level it hides both buttons, ends the act and
 * removes itself.
 */
#include "game/stable/StableCompleteListener.h"

#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/economy/HealthShopListener.h"
#include "game/stable/StableBoostManager.h"
#include "game/stable/StableExit.h"
#include "game/state/GameConstants.h"
#include "game/state/HealthBits.h"
#include "game/state/UniversalHealthManger.h"

#include <algorithm>
#include <string>

namespace starmane {
namespace {

using engine::ui::setText;

constexpr double kInLevelPanelSeconds = 0.5;

}  // namespace

float StableCompleteListener::bitFill(int bits, int perUnit) {
    // Guards the division. The casts keep the fraction: 3 of 5 gives 0.6, where whole numbers
    // would give 0, and 7 of 5 is held at 1.
    if (perUnit <= 0) return 0.f;
    return std::clamp(static_cast<float>(bits) / static_cast<float>(perUnit), 0.f, 1.f);
}

void StableCompleteListener::created() {
    const auto self = engine::handleTo(*this);
    if (auto* home = HomeButton.get()) home->onClick.subscribe(self, [this] { Home(); });
    if (auto* more = BoostButton.get()) more->onClick.subscribe(self, [this] { Boost(); });
}

void StableCompleteListener::started() {
    StableBoostManager* care = StableBoostManager::Instance.get();
    showEnergy();
    if (!care || !care->inStoryLevel()) {
        if (PluginCallBackManager* router = PluginCallBackManager::instance.get()) {
            router->ScreensCall("Stable_Completed");
        }
        return;
    }
    // In a story level the act's own summary follows: the panel only shows the refill.
    for (const auto* way : {&HomeButton, &BoostButton}) {
        if (auto* button = way->get()) button->object().setActive(false);
    }
    care->OnLevelEnd();
    // The half second outlasts the 0.3 second delay before the act's celebration, so the panel is
    // still up when that begins.
    object().scene().destroy(object(), kInLevelPanelSeconds);
}

void StableCompleteListener::showEnergy() {
    const int bits = UniversalHealthManger::GetHealthBits();
    setText(HealthBits, std::to_string(bits));
    // The units as the energy widget counts them: the one in use with those in reserve.
    const int perUnit = UniversalHealthManger::MaxHealthBitsAllowedPerCount();
    setText(
        HealthCount,
        std::to_string(
            normalizeEnergy(bits, UniversalHealthManger::GetHealthCount(), perUnit).shownCount()));
    if (auto* fill = HealthBitsRemaing.get()) {
        fill->setFillAmount(bitFill(bits, perUnit));
    }
    for (std::size_t i = 0; i < Bits.size(); ++i) {
        // With 3 bits, entries 0 to 2 are shown and the rest hidden. Comparing as int makes a
        // negative count hide them all.
        if (auto* bit = Bits[i].get()) bit->setActive(static_cast<int>(i) < bits);
    }
}

void StableCompleteListener::Home() {
    if (leaving_) return;
    // Set before the boost is spent, so a second tap cannot spend another.
    leaving_ = true;
    GameConstants::SetBoost(GameConstants::GetBoost() - 1);
    if (StableExit* way = exit.get()) way->Leave();
}

void StableCompleteListener::Boost() {
    HealthShopListener::Open(HealthShopListener::State::Energy);
}

}  // namespace starmane
