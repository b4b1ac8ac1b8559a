/*
 * Turns a MenuType value into its text through a table indexed by the value.
 */
#include "game/menus/MenuType.h"

#include <array>

namespace starmane {

std::string_view menuTypeName(MenuType type) {
    // The order must match the enum's values, which run from 0 without gaps; a new value needs its
    // name here and a larger array size.
    static constexpr std::array<std::string_view, 9> names{"_1_DailyReward",
                                                           "_2_MainMenu",
                                                           "_3_EpisodeSelection",
                                                           "_4_LevelSelection",
                                                           "_5_CharacterSelection",
                                                           "_6_ObjectiveMenu",
                                                           "_7_CoinRewardMenu",
                                                           "_8_CharacterLoadingMenu",
                                                           "_9_CharacterSelectionInGameplay"};
    // A negative value wraps to a huge index, so the one upper bound check catches it too.
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : "Unknown";
}

}  // namespace starmane
