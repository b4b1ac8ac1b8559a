#pragma once

#include "engine/core/ContentNames.h"

namespace engine {
class SceneObject;
}

namespace starmane {
class MainMenu;
}

// The main menu's timed rewards, set up on its buttons: the boost on the stable button's
// "Horse Stable", the daily gift on the gift button's "Daily Reward" (where the rewarded-ad
// router finds them); and the terms they and the spin wheel show.
namespace starmane::content::menus {

void attachBoostTimer(engine::SceneObject& horseStable, MainMenu& menu);
void attachDailyGift(engine::SceneObject& dailyReward, MainMenu& menu);

namespace timed_reward_terms {
inline constexpr engine::TermName SpinWheel{"SpinWheel"};
inline constexpr engine::TermName Spin{"Spin"};
inline constexpr engine::TermName FreeSpin{"FreeSpin"};
inline constexpr engine::TermName FreeSpins{"FreeSpins"};
inline constexpr engine::TermName YouWon{"YouWon"};
inline constexpr engine::TermName Claim{"Claim"};
inline constexpr engine::TermName Energy{"Energy"};
inline constexpr engine::TermName Boost{"Boost"};
inline constexpr engine::TermName GiftAvailable{"GiftAvailable"};
inline constexpr engine::TermName GiftCollected{"GiftCollected"};
inline constexpr engine::TermName RewardsClaimed{"RewardsClaimed"};
}  // namespace timed_reward_terms

// Every term the gift, the boost and the wheel show, for the content check.
engine::ContentNames timedRewardNames();

}  // namespace starmane::content::menus
