#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateText.h"
#include "engine/core/Event.h"
#include "game/menus/CharaterCustomization.h"
#include "game/state/StoreKeys.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starmane {

// One day of the calendar: its label (a localization term), the amount it pays on gem days
// and its picture.
struct Reward {
    std::string unit;
    int reward = 0;
    std::string sprite;
};

// The calendar's analytics names; a claim is reported as DR_CLAIMED_DAY_ followed by the day.
enum class DailyRewardAnalytics {
    DR_OPENED = 0,
    DR_CLAIM_CLOSE,
    DR_REWARD_CLOSE,
    DR_REWARD_FAILED_CLOSE,
    DR_CLAIMED_DAY_
};
std::string_view dailyRewardAnalyticsName(DailyRewardAnalytics event);

// The seven-day login calendar: which day can be claimed now, and the claim itself. Each day
// the player comes back the next day can be claimed; a missed day starts over at day 1; the
// seventh completes the calendar. It sits on the menu manager, which keeps it across scenes,
// so the main menu can ask whether a reward is waiting.
//
// Times are instants (UTC): `now()` is the wall clock's local reading less its zone's offset,
// and the claim is stored in the round-trip form with that offset, so a change of zone moves
// nothing.
class DailyReward : public engine::Component {
  public:
    static constexpr std::string_view LAST_REWARD_TIME = keys::LastRewardTime.name;
    static constexpr std::string_view LAST_REWARD = keys::LastReward.name;
    static constexpr std::string_view DEBUG_TIME = keys::DebugTime.name;
    static constexpr std::chrono::hours OneDay{24};
    // The unicorn that the seventh day gives, with its set of items.
    static constexpr int SetUnicorn = 7;

    // The calendar days in order (configured).
    std::vector<Reward> rewards;
    // The screen stays open after a claim (configured).
    bool keepOpen = true;

    // Worked out by CheckRewards().
    std::optional<engine::WallTime> lastRewardTime;
    int availableReward = 0;  // 1-based; 0 = none
    int lastReward = 0;       // 0 = none
    bool isRewardAvailableNow = false;

    // The offset added to the clock: a day for each rewarded video watched. Kept in the store,
    // so a claim stored ahead of the clock reads right after a relaunch.
    std::chrono::hours debugTime{0};

    // Raised after each claim with the day claimed.
    engine::Event<int> onClaimPrize;

    // The calendar's current time: the wall clock's, ticking.
    engine::WallTime now() const;

    void CheckRewards();
    // Claims `availableReward`: pays the day, stores the claim and checks again. Nothing is
    // paid when no day can be claimed, so a second press pays nothing.
    void ClaimPrize();
    // The reward of a 1-based day; null outside the calendar.
    const Reward* GetReward(int day) const;
    // The rewarded skip: one more day of offset, so the next day can be claimed at once.
    void skipADay();
    // How long until the next day can be claimed; zero while one can.
    std::chrono::seconds timeUntilNextReward() const;
    // Days already claimed in the running streak (what the tiles show as taken).
    int claimedDays() const;

    void created() override;

  private:
    void grant(int day);
    void payGems(int gems);
    // The first of items 1…5 of a kind not owned yet; false when all are.
    bool grantFirstMissingItem(CharaterCustomization::Items kind);
    bool grantFirstLockedUnicorn();
    void grantFullSet();
    void report(int day);
    void storeClaim();
    // (now + offset) − the last claim, in the stored dates' own steps, which hold any span
    // between two dates without overflowing.
    engine::DateTicks sinceLastClaim() const;
};

}  // namespace starmane
