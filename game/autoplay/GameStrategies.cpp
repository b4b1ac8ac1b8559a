#include "game/activities/kit/ActivityKinds.h"
#include "game/autoplay/Autoplayer.h"

#include <algorithm>

// The strategies of the game, in the order the bot asks them: screens over the act first (a
// dialog covers what is under it), then each activity kind's own, then the walks. A screen's
// strategy is one file next to what it plays, defining `StrategyPointer <factory>()` in
// starmane::autoplay, and one line here; an activity kind brings its strategy with it.
#define STARMANE_SCREEN_STRATEGIES(X) \
    X(dialogAutoplay)                 \
    X(trackingAutoplay)               \
    X(crossPromotionAutoplay)         \
    X(videoPromotionAutoplay)         \
    X(dailyRewardAutoplay)            \
    X(shopAutoplay)                   \
    X(healthShopAutoplay)             \
    X(chestBoxAutoplay)               \
    X(bonusOfferAutoplay)             \
    X(treasureBoxAutoplay)            \
    X(gameplayShopAutoplay)           \
    X(summaryAutoplay)                \
    X(eatingMenuAutoplay)             \
    X(runnerAutoplay)                 \
    X(cutSceneAutoplay)               \
    X(objectiveAutoplay)              \
    X(timedRewardsAutoplay)           \
    X(freeStuffAutoplay)              \
    X(customizationAutoplay)          \
    X(menuAutoplay)                   \
    X(stableAutoplay)                 \
    X(photoBoothAutoplay)             \
    X(gemBonusEndMenuAutoplay)        \
    X(gemBonusAutoplay)               \
    X(bathAutoplay)

#define STARMANE_WALK_STRATEGIES(X) \
    X(walkUpAutoplay)               \
    X(walkAutoplay)

namespace starmane::autoplay {

#define STARMANE_DECLARE_STRATEGY(factory) StrategyPointer factory();
STARMANE_SCREEN_STRATEGIES(STARMANE_DECLARE_STRATEGY)
STARMANE_WALK_STRATEGIES(STARMANE_DECLARE_STRATEGY)

namespace {

// Kinds of one family may share a strategy (every gauge act plays the same gauge): the bot asks
// it once.
void addActivityStrategies(const engine::Engine& engine, std::vector<StrategyPointer>& strategies) {
    const ActivityKinds* kinds = ActivityKinds::of(engine);
    if (!kinds) return;
    for (const auto& kind : kinds->all()) {
        if (!kind->strategy) continue;
        StrategyPointer made = kind->strategy();
        const bool known = std::any_of(strategies.begin(), strategies.end(), [&](const auto& had) {
            return had->name() == made->name();
        });
        if (!known) strategies.push_back(std::move(made));
    }
}

}  // namespace

std::vector<StrategyPointer> Autoplayer::gameStrategies(const engine::Engine& engine) {
    std::vector<StrategyPointer> strategies;
#define STARMANE_ADD_STRATEGY(factory) strategies.push_back(factory());
    STARMANE_SCREEN_STRATEGIES(STARMANE_ADD_STRATEGY)
    addActivityStrategies(engine, strategies);
    STARMANE_WALK_STRATEGIES(STARMANE_ADD_STRATEGY)
    return strategies;
}

}  // namespace starmane::autoplay
