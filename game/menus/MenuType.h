#pragma once

#include <cstdint>
#include <string_view>

namespace starmane {

// The menu kinds that screens report to analytics; the event carries the value's name.
enum class MenuType : std::int32_t {
    _1_DailyReward = 0,
    _2_MainMenu = 1,
    _3_EpisodeSelection = 2,
    _4_LevelSelection = 3,
    _5_CharacterSelection = 4,
    _6_ObjectiveMenu = 5,
    _7_CoinRewardMenu = 6,
    _8_CharacterLoadingMenu = 7,
    _9_CharacterSelectionInGameplay = 8,
};

// The value's name as analytics sends it ("_2_MainMenu"); "Unknown" for a number outside the
// list.
std::string_view menuTypeName(MenuType type);

}  // namespace starmane
