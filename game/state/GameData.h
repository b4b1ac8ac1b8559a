#pragma once

#include <string>
#include <vector>

namespace starmane {

// Read-only story content: episode and act names and pictures, loaded once at start.
struct LevelData {
    std::string LevelName;
    int LevelNumber = 0;
    std::string LevelRenderer;  // sprite id of the act's picture
    std::string LevelObjective;
    std::string LevelStory_Line1;
    std::string LevelStory_Line2;
};

struct EpisodesData {
    std::string EpisodeName;
    std::string EpisodeRenderer;  // sprite id of the episode card
    int EpisodeNumber = 0;
    std::vector<LevelData> Levels;  // indexed by act
};

struct GameData {
    std::vector<EpisodesData> EpisodeData;  // indexed by episode number

    // Bounds-checked lookups: stored episode and act numbers may be anything.
    const EpisodesData* episode(int episode) const;
    const LevelData* level(int episode, int act) const;
};

}  // namespace starmane
