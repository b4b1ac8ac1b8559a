/*
 * Builds the names of numbered and named progress keys and lists fixed keys with their defaults.
 * The builders only compose text and never touch the store; the caller passes the result to
 * whatever reads or writes it. Saved progress is found by these exact spellings, so changing a
 * prefix or the order of the numbers would leave existing values unread under their old names.
 */
#include "game/state/StoreKeys.h"

#include <string>

namespace starmane::keys {
namespace {
std::string join(std::string_view prefix, int number) {
    // The view is copied into a string first because the result must own its text; the number gets
    // no padding, so 7 gives "7", not "07".
    return std::string(prefix) + std::to_string(number);
}
}  // namespace

std::string actLocks(int episode) {
    return join("ACTLOCKS", episode);
}
std::string episodeLocks(int n) {
    // Shares its prefix with the fixed key: n = 2 gives "EPISODELOCKS2", while the fixed key
    // itself carries no number.
    return join(EpisodeLocks.name, n);
}
std::string allLocks(int episode) {
    return join("ALLLOCKS", episode);
}
std::string skin(int index) {
    return join("SKINS", index);
}
std::string firstTimeAct(int act, int episode) {
    // The act comes before the episode: act 3 of episode 1 gives "FIRSTTIME31".
    return join(FirstTime.name, act) + std::to_string(episode);
}
std::string firstTimeEpisode(int n) {
    return join("FIRSTTIMEEPISODE", n);
}
std::string interested(int unicorn) {
    return join("INTRESTED", unicorn);
}
std::string task(std::string_view name) {
    // The name is used letter for letter, so a different case or a stray space makes a different
    // key.
    return "TASK_" + std::string(name);
}
std::string taskCondition(std::string_view name) {
    return "TASK_CONDITION_" + std::string(name);
}
std::string endCutScene(int act) {
    // Takes the act alone, so the same act number in two episodes shares one key: act 4 gives
    // "EndCutSceneEPISODE4" in both.
    return join("EndCutSceneEPISODE", act);
}
std::string gift(int episode, int act, int giftNumber) {
    // Here the episode comes first, unlike in firstTimeAct: episode 1, act 3, gift 2 gives
    // "GIFT132".
    return join("GIFT", episode) + std::to_string(act) + std::to_string(giftNumber);
}

const std::vector<AnyKey>& table() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. Each entry keeps its own key type inside the variant, which tells a caller
    // whether to read an int, a float or a text.
    static const std::vector<AnyKey> all{Coins,
                                         Gems,
                                         ActLocksCounter,
                                         LevelLocks,
                                         DailyRewards,
                                         SoundEffect,
                                         SoundEffectBG,
                                         CurrentActivity,
                                         CurrentTut,
                                         UnlockAll,
                                         Dance,
                                         CurrentEpisode,
                                         Boosts,
                                         Gifts,
                                         MyFirstTime,
                                         SavePrefab,
                                         Episode,
                                         FirstTime,
                                         CharacterLock,
                                         CurrentFillUnicorn,
                                         CurrentFillUnicornValue,
                                         EpisodeLocks,
                                         LevelTurn,
                                         LookPadTutorial,
                                         UnicornHealth,
                                         UnicornHealthBits,
                                         HealthFirstTime,
                                         UltimateHealth,
                                         RunBonusLevelNumber,
                                         SideActivityTurn,
                                         SideActivityFirstTurn,
                                         KeyCounts,
                                         GotKey,
                                         GiftCount,
                                         TouchSwipeTut,
                                         TouchSurfTut,
                                         ObstacleTut,
                                         FirstTimeStable,
                                         GamePlayShopPointer,
                                         StartingCutscene,
                                         LastRewardTime,
                                         LastReward,
                                         DebugTime,
                                         MyRewardKey,
                                         FreeSpins,
                                         FirstSpin,
                                         PlayTime,
                                         PlayingDay,
                                         PlayDate,
                                         NextDate,
                                         StablePlayDate,
                                         StableNextDate,
                                         RateKey,
                                         CrossPromotionMenu,
                                         RateCount,
                                         AppTrackDialog,
                                         FirstTimeFlowAnalysis};
    return all;
}

}  // namespace starmane::keys
