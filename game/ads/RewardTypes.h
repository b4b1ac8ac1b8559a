/*
 * Defines the reward kinds that tie a video request to its payout, with a lookup for their names.
 * PluginCallBackManager matches receivers by these values.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace starmane {

// What a rewarded video pays for. The values are stored and reported, so they never change.
enum class RewardTypes : std::int32_t {
    FromSkills = 0,
    FromShop = 1,
    FromPower = 2,
    FromLevel = 3,
    FromUnicorn = 4,
    FreeSpin = 5,
    HealthBits = 6,
    HealthBits3 = 7,
    HealthBits10 = 8,
    HealthUnlimited = 9,
    FreeStruff = 10,
    FreeGems = 11,
    GemsCard1 = 12,
    GemsCard2 = 13,
    GemsCard3 = 14,
    GemsCard4 = 15,
    FreeGemsCutScene = 16,
    UnlockEpisode2 = 17,
    UnlockEpisode3 = 18,
    UnlockEpisode4 = 19,
    SkipActivity = 20,
    FreeBoost = 21,
    FreeGift = 22,
    AdsPropUnlock = 23,
    AdsSkinUnlock = 24,
    AdsDailyReward = 25,
    IncreaseRewardPercentage = 26,
    BonusLevelResetTimer = 27,
    EatCakeItem = 28,
    BonusLevelPlay = 29,
    RunBonusLevel_2xReward = 30,
    BonusHurdleLevel_RewardMultipler = 31,
    // The highest value. GaveReward's range check ends at 32 and the name table holds 33 entries,
    // so a new type needs both extended.
    ChestBoxMenu_KeysReward = 32,
};

std::string_view rewardTypeName(RewardTypes type);

}  // namespace starmane
