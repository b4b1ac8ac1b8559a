/*
 * Turns a stored episode and a zero-based act into one running level number: episode 2, act 4
 * gives 10 + 4 + 1 = 15.
 */
#include "game/analytics/AnalyticsLevelNumber.h"

namespace starmane {

int analyticsEpisodeBase(int episode) {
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
    return analyticsEpisodeBase(episode) + act + 1;
}

}  // namespace starmane
