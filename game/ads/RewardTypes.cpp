/*
 * Turns a reward type into its name for logs, by using the enum value as an index into a fixed
 * table.
 */
#include "game/ads/RewardTypes.h"

#include <array>

namespace starmane {

std::string_view rewardTypeName(RewardTypes type) {
    // The order must follow the enum: FreeBoost is 21, so its name stands at index 21. A missing
    // or swapped line would shift names without a compile error.
    static constexpr std::array<std::string_view, 33> kNames = {
        "FromSkills",
        "FromShop",
        "FromPower",
        "FromLevel",
        "FromUnicorn",
        "FreeSpin",
        "HealthBits",
        "HealthBits3",
        "HealthBits10",
        "HealthUnlimited",
        "FreeStruff",
        "FreeGems",
        "GemsCard1",
        "GemsCard2",
        "GemsCard3",
        "GemsCard4",
        "FreeGemsCutScene",
        "UnlockEpisode2",
        "UnlockEpisode3",
        "UnlockEpisode4",
        "SkipActivity",
        "FreeBoost",
        "FreeGift",
        "AdsPropUnlock",
        "AdsSkinUnlock",
        "AdsDailyReward",
        "IncreaseRewardPercentage",
        "BonusLevelResetTimer",
        "EatCakeItem",
        "BonusLevelPlay",
        "RunBonusLevel_2xReward",
        "BonusHurdleLevel_RewardMultipler",
        "ChestBoxMenu_KeysReward",
    };
    // The unsigned cast makes a negative value huge, so one bounds check sends both ends to
    // "Unknown".
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

}  // namespace starmane
