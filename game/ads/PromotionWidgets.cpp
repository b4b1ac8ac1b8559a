/*
 * Picks the app a promotion widget shows next by walking a caller-owned counter round the list,
 * and passes taps on to analytics and the store.
 */
#include "game/ads/PromotionWidgets.h"

#include "engine/ads/AppServices.h"
#include "engine/core/Engine.h"
#include "game/ads/AdConstants.h"
#include "game/analytics/OrvoAnalysisManager.h"

namespace starmane {

std::optional<std::size_t> nextUninstalled(
    int& sequence, std::size_t count,
    const std::function<std::string_view(std::size_t)>& packageAt) {
    if (count == 0) return std::nullopt;
    const int entries = static_cast<int>(count);
    for (int tried = 0; tried < entries; ++tried) {
        // The counter may be negative or past this list's end, as widgets can share it: with 3
        // entries, -1 gives 2 and 4 gives 1.
        const int at = ((sequence % entries) + entries) % entries;
        sequence = (at + 1) % entries;
        const auto index = static_cast<std::size_t>(at);
        if (!AdConstants::IsCurrentPackageAvailable(packageAt(index))) return index;
    }
    // After a full round the counter is back at its wrapped start.
    return std::nullopt;
}

void reportWidgetClick() {
    if (auto* analytics = OrvoAnalysisManager::Instance())
        analytics->AdAnalysis("CP_WIDGET", "none");
}

void openPromotedApp(engine::Engine& engine, const std::string& package) {
    if (package.empty()) return;
    reportWidgetClick();
    AdConstants::IsAdWasShowing = true;
    if (auto* store = engine.service<engine::ads::StorePage>()) store->open(package);
}

}  // namespace starmane
