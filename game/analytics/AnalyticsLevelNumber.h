#pragma once

namespace starmane {

// Level numbers as analytics reports them: the episodes in play order (0, 2, 1, 3) number
// their acts 1-10, 11-20, 21-30 and 31-40.
inline constexpr int kBonusLevelAnalyticsNumber = 100;

// The base of an episode: 0, 1, 2, 3 give 0, 20, 10, 30; any other stored value v gives v + 1.
int analyticsEpisodeBase(int episode);
// The base of the episode + act + 1. Bonus levels report kBonusLevelAnalyticsNumber instead.
int analyticsLevelNumber(int episode, int act);

}  // namespace starmane
