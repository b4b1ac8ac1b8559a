/*
 * Turns episode and act numbers into pointers to the loaded story content, or null when out of
 * range; level goes through episode, so both numbers get checked.
 */
#include "game/state/GameData.h"

namespace starmane {

const EpisodesData* GameData::episode(int episode) const {
    if (episode < 0 || episode >= static_cast<int>(EpisodeData.size())) return nullptr;
    return &EpisodeData[static_cast<std::size_t>(episode)];
}

const LevelData* GameData::level(int episode, int act) const {
    const EpisodesData* e = this->episode(episode);
    if (!e || act < 0 || act >= static_cast<int>(e->Levels.size())) return nullptr;
    return &e->Levels[static_cast<std::size_t>(act)];
}

}  // namespace starmane
