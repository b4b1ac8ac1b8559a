#pragma once

#include "game/state/GameData.h"

#include <filesystem>
#include <string>
#include <variant>

namespace starmane::content {

inline constexpr int kEpisodeCount = 4;
inline constexpr int kActsPerEpisode = 10;

// The story content from story/episodes.json: every episode and act present, numbered as
// indexed, names non-empty. Anything less is an error naming the file and what is wrong.
using GameDataOrError = std::variant<GameData, std::string>;
GameDataOrError loadGameData(const std::filesystem::path& file);

}  // namespace starmane::content
