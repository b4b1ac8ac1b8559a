/*
 * Turns episode and act numbers into play order, analytics numbers and stored unlocks.
 * recordActWon moves progress within an episode and opens the following one, while
 * storeNextEpisode makes that one current and goes back to act 0.
 */
#include "game/level/ActProgress.h"

#include "game/state/GameConstants.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace starmane {

int episodeBaseForAnalysis(int episode) {
    switch (episode) {
        case 0:
            return 0;
        case 1:
            return 20;
        case 2:
            return 10;
        case 3:
            return 30;
        default:
            return episode + 1;
    }
}

int analyticsLevelNumber(int episode, int act) {
    // Episode 2, act 4 gives 10 + 4 + 1 = 15.
    return episodeBaseForAnalysis(episode) + act + 1;
}

int nextEpisode(int episode) {
    const auto* at = std::find(std::begin(kEpisodePlayOrder), std::end(kEpisodePlayOrder), episode);
    if (at == std::end(kEpisodePlayOrder) || std::next(at) == std::end(kEpisodePlayOrder)) {
        return episode;
    }
    return *std::next(at);
}

bool storeNextEpisode() {
    const int episode = GameConstants::read(keys::Episode);
    const int next = nextEpisode(episode);
    GameConstants::updateConstant(keys::Episode.name, next);
    GameConstants::updateCurrentAct(0);
    return next != episode;
}

namespace {

// The lock key that opens the episode after `episode` in play order; empty after the last.
std::string nextEpisodeLock(int episode) {
    // The number passed to episodeLocks is a place in play order counted from 0, not an episode:
    // episode 1 follows episode 2 and sits at place 2.
    switch (episode) {
        case 0:
            return std::string(keys::EpisodeLocks.name);
        case 2:
            return keys::episodeLocks(2);
        case 1:
            return keys::episodeLocks(3);
        default:
            return {};
    }
}

}  // namespace

int recordActWon(int episode, int wonAct) {
    const int next = wonAct + 1;
    const std::string actLocks = keys::actLocks(episode);
    // Winning act 2 again with 5 stored gives next 3, so both locks are left alone, yet the
    // current act still becomes 3.
    if (GameConstants::getConstant(actLocks) < next) {
        GameConstants::updateConstant(actLocks, next);
        if (next >= GameConstants::MaxActs) {
            if (const std::string lock = nextEpisodeLock(episode); !lock.empty()) {
                GameConstants::updateConstant(lock, 1);
            }
        }
    }
    GameConstants::updateCurrentAct(next);
    return next;
}

}  // namespace starmane
