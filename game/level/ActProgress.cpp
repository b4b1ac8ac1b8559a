/*
 * Turns episode and act indices into analytics numbers and unlock keys, and stores the progress of
 * a won act.
 */
#include "game/level/ActProgress.h"

#include "game/state/GameConstants.h"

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
    // Episode 2, act 3 gives 10 + 3 + 1 = 14.
    return episodeBaseForAnalysis(episode) + act + 1;
}

namespace {

// The lock key that opens the episode after `episode` in play order; empty after the last.
std::string nextEpisodeLock(int episode) {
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
    // The episode unlock sits inside this check, so it is written only when the act lock has just
    // risen to MaxActs or beyond.
    if (GameConstants::getConstant(actLocks) < next) {
        GameConstants::updateConstant(actLocks, next);
        if (next >= GameConstants::MaxActs) {
            if (const std::string lock = nextEpisodeLock(episode); !lock.empty()) {
                GameConstants::updateConstant(lock, 1);
            }
        }
    }
    // Written on replays too: winning act 2 with the lock at 7 leaves the lock alone but makes 3
    // the current act.
    GameConstants::updateCurrentAct(next);
    return next;
}

}  // namespace starmane
