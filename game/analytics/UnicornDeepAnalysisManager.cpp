/*
 * Settles once, at creation, whether this is the first run, and sends named app analytics events
 * after a short real-time delay. The flag comes from a stored constant that the first run writes
 * itself. Delayed sends go to the app service directly, without consulting any service setting.
 */
#include "game/analytics/UnicornDeepAnalysisManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/analytics/AnalyticsSinks.h"
#include "game/state/GameConstants.h"

namespace starmane {

std::string_view eventName(Unicorn_DeepAnalysis_Events event) {
    switch (event) {
        case Unicorn_DeepAnalysis_Events::FTF_Analysis:
            return "FTF_Analysis";
        case Unicorn_DeepAnalysis_Events::Level_Deep_Analysis:
            return "Level_Deep_Analysis";
        case Unicorn_DeepAnalysis_Events::Rewards_Analysis:
            return "Rewards_Analysis";
    }
    return {};
}

void UnicornDeepAnalysisManager::created() {
    // A copy that fails to claim the instance leaves before touching the stored constant, and its
    // own flag stays false.
    if (!claimInstance()) return;
    if (GameConstants::read(keys::FirstTimeFlowAnalysis) != 0) {
        isFirstTimeFlow = false;
        return;
    }
    // Written as soon as the first run is detected, so a later read finds a nonzero value and
    // takes the branch above.
    GameConstants::updateExtraConstant(keys::FirstTimeFlowAnalysis.name, 1);
    isFirstTimeFlow = true;
}

void UnicornDeepAnalysisManager::FTF_Analysis_Call(FTF_Analysis /*_state*/) {}

void UnicornDeepAnalysisManager::Level_Deep_Analysis(starmane::Level_Deep_Analysis /*_state*/,
                                                     int /*LevelNumber*/) {}

void UnicornDeepAnalysisManager::Rewards_Analysis(starmane::Rewards_Analysis /*_state*/) {}

void UnicornDeepAnalysisManager::DeepAnalysis_Event_Call(Unicorn_DeepAnalysis_Events EventState,
                                                         std::string first_Param,
                                                         std::string second_Param) {
    // The texts are moved into the callback because it runs after this call has returned.
    startSequence(analytics::sendAfterRealSeconds(
        0.2, [this, name = std::string(eventName(EventState)), first_Param = std::move(first_Param),
              second_Param = std::move(second_Param)] {
            analytics::sendAppEvent(engine(), name, {{first_Param, second_Param}});
        }));
}

}  // namespace starmane
