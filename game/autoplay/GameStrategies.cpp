#include "game/autoplay/Autoplayer.h"

// Every strategy of the game, in the order the bot asks them: screens over the act first (a
// dialog covers what is under it), then the act's activities, then the plain walk. A strategy is
// one file next to what it plays, defining `StrategyPointer <factory>()` in
// starmane::autoplay, and one line here.
#define STARMANE_AUTOPLAY_STRATEGIES(X) \
    X(dialogAutoplay)                   \
    X(crossPromotionAutoplay)           \
    X(summaryAutoplay)                  \
    X(cutSceneAutoplay)                 \
    X(objectiveAutoplay)                \
    X(menuAutoplay)                     \
    X(stableAutoplay)                   \
    X(gaugeAutoplay)                    \
    X(walkToGaugeAutoplay)              \
    X(walkAutoplay)

namespace starmane::autoplay {

#define STARMANE_DECLARE_STRATEGY(factory) StrategyPointer factory();
STARMANE_AUTOPLAY_STRATEGIES(STARMANE_DECLARE_STRATEGY)

std::vector<StrategyPointer> Autoplayer::gameStrategies() {
    std::vector<StrategyPointer> strategies;
#define STARMANE_ADD_STRATEGY(factory) strategies.push_back(factory());
    STARMANE_AUTOPLAY_STRATEGIES(STARMANE_ADD_STRATEGY)
    return strategies;
}

}  // namespace starmane::autoplay
