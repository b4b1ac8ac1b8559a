#pragma once

#include "game/state/GameData.h"

#include <filesystem>
#include <string>
#include <variant>

namespace engine::i18n {
class Localization;
}

namespace starmane::content {

class ActTable;

inline constexpr int kEpisodeCount = 4;
inline constexpr int kActsPerEpisode = 10;

// The story content from story/episodes.json: every episode and act present, numbered as
// indexed, names non-empty. Anything less is an error naming the file and what is wrong.
using GameDataOrError = std::variant<GameData, std::string>;
GameDataOrError loadGameData(const std::filesystem::path& file);

// The acts' objective and story lines in `data`, in the current language, from the terms the
// act table names: the texts have one source, the terms.
void tellTheStory(GameData& data, const ActTable& acts, const engine::i18n::Localization* terms);

}  // namespace starmane::content
