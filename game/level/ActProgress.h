#pragma once

namespace starmane {

// The story's play order of episodes: 0, 2, 1, 3.
inline constexpr int kEpisodePlayOrder[] = {0, 2, 1, 3};

// The episode after `episode` in play order; the last one (or a stored value outside the
// order) stays where it is.
int nextEpisode(int episode);

// Stores act 0 of the episode after the stored one in play order; false, with only the act
// stored, when the stored episode has none after it.
bool storeNextEpisode();

// The analytics base of an episode: its place in play order × 10 (0, 20, 10, 30 for episodes
// 0, 1, 2, 3); any other stored value v gives v + 1.
int episodeBaseForAnalysis(int episode);

// The analytics number of an act: base + act + 1, so the story's acts in play order are
// numbered 1 to 40. Bonus levels use kBonusLevelNumber.
int analyticsLevelNumber(int episode, int act);
inline constexpr int kBonusLevelNumber = 100;

// Records a won act: the next act to play, the act unlock of the episode, and the unlock of
// the episode that follows in play order once the last act is won. Replays never lower a key.
// Returns the next act (won + 1).
int recordActWon(int episode, int wonAct);

}  // namespace starmane
