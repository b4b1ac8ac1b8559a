#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace starmane {

// A persisted key with its type and the default every reader uses.
struct IntKey {
    std::string_view name;
    int fallback = 0;
};
struct FloatKey {
    std::string_view name;
    float fallback = 0.f;
};
struct TextKey {
    std::string_view name;
    std::string_view fallback;
};

// The shared keys of the progress store, each with its default: the one table readers use.
// Keys owned by a single subsystem live with that subsystem.
namespace keys {

inline constexpr IntKey Coins{"COINS_KEY", 10};
inline constexpr IntKey Gems{"GEMS_KEY", 1};
inline constexpr IntKey ActLocksCounter{"ACTS_KEY", 0};
inline constexpr IntKey LevelLocks{"LevelLocks", 0};
inline constexpr IntKey DailyRewards{"DailyRewards", 0};
inline constexpr IntKey SoundEffect{"SoundEffect", 0};      // 0 = effects on, 1 = off
inline constexpr IntKey SoundEffectBG{"SoundEffectBG", 0};  // 0 = music on, 1 = off
inline constexpr IntKey CurrentActivity{"CurrentActivity", 0};
inline constexpr IntKey CurrentTut{"CurrentTut", 0};
inline constexpr IntKey UnlockAll{"unlockall", 0};
inline constexpr IntKey Dance{"DANCE_KEY", 0};
inline constexpr IntKey CurrentEpisode{"CurrentEpisode", 0};
inline constexpr IntKey Boosts{"Number_of_Boosts", 0};
inline constexpr IntKey Gifts{"Number_of_gifts", 0};
inline constexpr IntKey MyFirstTime{"My_FirstTime", 0};
inline constexpr IntKey SavePrefab{"SavePrefab", 0};
inline constexpr IntKey Episode{"EPISODE", 0};
inline constexpr IntKey FirstTime{"FIRSTTIME", 0};
inline constexpr IntKey CharacterLock{"CHARACTERLOCK", 0};
inline constexpr IntKey CurrentFillUnicorn{"CURRENTFILLUNICORN", 0};
inline constexpr FloatKey CurrentFillUnicornValue{"CURRENTFILLUNICORNVALUE", 0.f};
inline constexpr IntKey EpisodeLocks{"EPISODELOCKS", 0};

// Keys that other subsystems own, listed so the whole store can be seen (and tested) in one
// place. Their meaning is their owner's.
inline constexpr IntKey LevelTurn{"levelTurn", 0};
inline constexpr IntKey LookPadTutorial{"LookPad_Tutorial", 0};
inline constexpr IntKey UnicornHealth{"Unicon_Health", 3};
inline constexpr IntKey UnicornHealthBits{"Unicon_Health_Bits", 0};
inline constexpr IntKey HealthFirstTime{"IsHealth_FirstTime", 0};
inline constexpr IntKey UltimateHealth{"UniCorn_utimateHealte", 0};
inline constexpr IntKey RunBonusLevelNumber{"RunBounusLevelNumber", 0};
inline constexpr IntKey SideActivityTurn{"SideActivityTurn", 0};
inline constexpr IntKey SideActivityFirstTurn{"SideActivityFirstTurn", 0};
inline constexpr IntKey KeyCounts{"KeyCounts", 0};
inline constexpr IntKey GotKey{"GotKey", 0};
inline constexpr IntKey GiftCount{"GiftCount", 0};
inline constexpr IntKey TouchSwipeTut{"TouchSwipeTut", 0};
inline constexpr IntKey TouchSurfTut{"TouchSurfTut", 0};
inline constexpr IntKey ObstacleTut{"ObstacleTut", 0};
inline constexpr IntKey FirstTimeStable{"FIRST_TIME_STABLE", 0};
inline constexpr IntKey GamePlayShopPointer{"GamePlayShopPointer", 0};
inline constexpr IntKey StartingCutscene{"STARTING_CUTSCENE", 0};
inline constexpr TextKey LastRewardTime{"LastRewardTime", ""};
inline constexpr IntKey LastReward{"LastReward", 0};
inline constexpr IntKey DebugTime{"DebugTime", 0};
inline constexpr IntKey MyRewardKey{"MY_REWARD_KEY", 0};
inline constexpr IntKey FreeSpins{"U_FreeSpins", 0};
inline constexpr IntKey FirstSpin{"FirstSpin", 0};
inline constexpr TextKey PlayTime{"PlayTime", "01/01/2000 00:00:00"};
inline constexpr IntKey PlayingDay{"S_PlayingDay", 0};
inline constexpr TextKey PlayDate{"PlayDate", "01/01/2000 00:00:00"};
// Ends of the gift and boost countdowns when stored; nothing writes them, so the countdowns
// end a configured number of hours after their start.
inline constexpr TextKey NextDate{"NextDate", ""};
inline constexpr TextKey StablePlayDate{"Stable_PlayDate", "01/01/2000 00:00:00"};
inline constexpr TextKey StableNextDate{"Stable_NextDate", ""};
inline constexpr IntKey RateKey{"RATE_KEY", 1};
inline constexpr IntKey CrossPromotionMenu{"CP_Menu", 1};
inline constexpr IntKey RateCount{"RateCount", 0};
inline constexpr IntKey AppTrackDialog{"APP_TRACK_DIALOG", 1};
// The answer to the tracking pre-prompt (0 never asked, 1 yes, 2 no), so later launches, which
// do not ask again, tell the ads service the same.
inline constexpr IntKey TrackingConsent{"TRACKING_CONSENT", 0};
inline constexpr IntKey FirstTimeFlowAnalysis{"FTF_Analysis", 0};

// Composed keys: integers in plain decimal, no separator.
std::string actLocks(int episode);  // "ACTLOCKS" + episode
std::string episodeLocks(int n);    // n = 2 or 3: "EPISODELOCKS" + n; see keys::EpisodeLocks
std::string allLocks(int episode);  // "ALLLOCKS" + episode
std::string skin(int index);        // "SKINS" + index
// How many unicorns there are: "SKINS" + 0 … SkinCount − 1. Every screen that lists, offers or
// hatches unicorns counts with this.
inline constexpr int SkinCount = 19;
std::string firstTimeAct(int act, int episode);    // "FIRSTTIME" + act + episode
std::string firstTimeEpisode(int n);               // "FIRSTTIME" + "EPISODE" + n
std::string interested(int unicorn);               // "INTRESTED" + unicorn
std::string task(std::string_view name);           // "TASK_" + name
std::string taskCondition(std::string_view name);  // "TASK_CONDITION_" + name
// "EndCutScene" + the literal "EPISODE" + act: the episode's number is not part of it.
std::string endCutScene(int act);
std::string gift(int episode, int act, int giftNumber);  // "GIFT" + episode + act + number

// Every fixed key above with its default, for dumps and tests.
using AnyKey = std::variant<IntKey, FloatKey, TextKey>;
const std::vector<AnyKey>& table();

}  // namespace keys

}  // namespace starmane
