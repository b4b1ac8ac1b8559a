#include "game/economy/DailyReward.h"

#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/DateText.h"
#include "engine/notifications/LocalNotifications.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/economy/DailyRewardsInterface.h"
#include "game/economy/IntegrationDailyRewards.h"
#include "game/menus/CharaterCustomization.h"
#include "game/state/GameConstants.h"
#include "tests/support/StoreTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

using namespace std::chrono_literals;
using Items = CharaterCustomization::Items;

// Gems on days 1 and 4, as the shipped calendar pays them.
std::vector<Reward> sevenDays() {
    return {{"Gems", 50, "gem"},  {"Mane", 0, "mane"}, {"Unicorn", 0, "unicorn"},
            {"Gems", 100, "gem"}, {"Tail", 0, "tail"}, {"Wings", 0, "wings"},
            {"Set", 0, "unicorn"}};
}

// The calendar as the menu manager carries it, with the services a claim reaches: the
// notification schedule and the engine analytics.
class DailyRewardTest : public StoreTest {
  protected:
    DailyRewardTest() {
        notifications_ =
            std::make_shared<engine::RecordingNotificationService>(engine().wallClock());
        engine().services().provide<engine::NotificationService>(notifications_);
        analytics_ = &engine()
                          .services()
                          .emplace<engine::EngineAnalytics, engine::RecordingEngineAnalytics>();
        scene().createObject("Analytics").addComponent<OrvoAnalysisManager>();
        launch();
    }

    // A new calendar reading the store afresh, as the next launch's menu manager makes it.
    void launch() {
        if (object_) scene().destroy(*object_);
        step();
        object_ = &scene().createObject("MenuManager");
        logic_ = &object_->addComponent<DailyReward>();
        logic_->rewards = sevenDays();
        integration_ = &object_->addComponent<IntegrationDailyRewards>();
    }

    DailyReward& logic() { return *logic_; }
    IntegrationDailyRewards& integration() { return *integration_; }

    // A claim of `day` stored `ago` before now.
    void claimedBefore(std::chrono::minutes ago, int day) {
        store().setString("LastRewardTime", engine::formatRoundTripDate(logic().now() - ago));
        store().setInt("LastReward", day);
    }

    int gems() { return GameConstants::getGems(); }
    std::size_t notificationsSent() const { return notifications_->history().size(); }
    const std::vector<engine::RecordedEngineEvent>& events() const { return analytics_->events(); }

  private:
    std::shared_ptr<engine::RecordingNotificationService> notifications_;
    engine::RecordingEngineAnalytics* analytics_ = nullptr;
    engine::SceneObject* object_ = nullptr;
    DailyReward* logic_ = nullptr;
    IntegrationDailyRewards* integration_ = nullptr;
};

// Whole days between now and the last claim, either way: 0 waits, 1 offers the next day (or
// day 1 after the last), 2 or more start over.
TEST_F(DailyRewardTest, CheckRewardsCountsWholeDaysSinceTheLastClaim) {
    struct Case {
        const char* name;
        const char* stored;  // null: a claim stored `later` before now
        int lastReward;
        std::chrono::minutes later;
        int available;
        bool now;
    };
    const Case cases[] = {
        {"never claimed", "", 0, 0min, 1, true},
        {"not a date", "yesterday at noon", 3, 0min, 1, true},
        {"just claimed", nullptr, 3, 0min, 0, false},
        {"a minute short of a day", nullptr, 3, 23h + 59min, 0, false},
        {"a day", nullptr, 3, 24h, 4, true},
        {"a minute short of two days", nullptr, 3, 47h + 59min, 4, true},
        {"two days", nullptr, 3, 48h, 1, true},
        {"a clock moved back a day", nullptr, 3, -24h, 4, true},
        {"a clock moved back less", nullptr, 3, -(23h + 59min), 0, false},
        {"a day after the last day", nullptr, 7, 24h, 1, true},
        {"a day after a day no calendar has", nullptr, 12, 24h, 1, true},
        {"a day after a negative day", nullptr, -2, 24h, 1, true},
    };
    for (const Case& c : cases) {
        if (c.stored) {
            store().setString("LastRewardTime", c.stored);
            store().setInt("LastReward", c.lastReward);
        } else {
            claimedBefore(c.later, c.lastReward);
        }
        logic().CheckRewards();
        EXPECT_EQ(logic().availableReward, c.available) << c.name;
        EXPECT_EQ(logic().isRewardAvailableNow, c.now) << c.name;
        if (c.available == 1) {
            EXPECT_EQ(logic().lastReward, 0) << c.name;
        }
    }
}

// Day by day from a fresh install: each claim pays its day, the next day comes a day later,
// and the week ends with unicorn 7 in its set and the calendar completed.
TEST_F(DailyRewardTest, EachDayOfTheWeekPaysItsGrant) {
    struct Day {
        int gems;
        std::vector<std::string> owned;
    };
    const Day week[] = {
        {50, {}},
        {0, {"Char_CustomizationHair1"}},
        {0, {"SKINS1"}},
        {100, {}},
        {0, {"Char_CustomizationTails1"}},
        {0, {"Char_CustomizationWings1"}},
        {0,
         {"SKINS7", "Char_CustomizationHorns0", "Char_CustomizationBands2",
          "Char_CustomizationHair4", "Char_CustomizationTails3", "Char_CustomizationWings1"}},
    };
    int day = 1;
    for (const Day& expected : week) {
        logic().CheckRewards();
        ASSERT_EQ(logic().availableReward, day);
        const int before = gems();
        logic().ClaimPrize();
        EXPECT_EQ(gems() - before, expected.gems) << "day " << day;
        for (const std::string& key : expected.owned) {
            EXPECT_EQ(store().getInt(key), 1) << "day " << day << ": " << key;
        }
        EXPECT_EQ(store().getInt("LastReward"), day);
        EXPECT_EQ(store().getInt("DailyRewards"), day == 7 ? 1 : 0) << "day " << day;
        EXPECT_EQ(notificationsSent(), static_cast<std::size_t>(std::min(day, 6)))
            << "a reminder after days 1 to 6";
        EXPECT_FALSE(logic().isRewardAvailableNow);
        EXPECT_EQ(logic().availableReward, 0);
        ++day;
        calendar().skip(24h);
    }
    EXPECT_EQ(store().getInt("CHARACTERLOCK"), 7);
    for (const auto& [kind, number] : {std::pair{Items::Horns, 0},
                                       {Items::Bands, 2},
                                       {Items::Hair, 4},
                                       {Items::Tails, 3},
                                       {Items::Wings, 1}}) {
        EXPECT_EQ(store().getInt(CharaterCustomization::selectedKey(kind)), number);
    }
    // The next week starts over at day 1 and leaves the calendar completed.
    logic().CheckRewards();
    EXPECT_EQ(logic().availableReward, 1);
    const int before = gems();
    logic().ClaimPrize();
    EXPECT_EQ(gems() - before, 50);
    EXPECT_EQ(store().getInt("DailyRewards"), 1);
    EXPECT_EQ(store().getInt("LastReward"), 1);
}

// When every candidate of a day is owned, the day pays day × 100 gems; otherwise the first
// candidate still missing. Unicorns are 1 … 18: with those owned there is none left to give.
TEST_F(DailyRewardTest, ADayWithEverythingOwnedPaysGemsInstead) {
    struct Case {
        int day;
        std::vector<std::string> owned;
        int gems;
        std::string granted;  // empty: none
    };
    const auto all = [](std::string_view prefix, int from, int to) {
        std::vector<std::string> keys;
        for (int n = from; n <= to; ++n) keys.push_back(std::string(prefix) + std::to_string(n));
        return keys;
    };
    const Case cases[] = {
        {2, all("Char_CustomizationHair", 1, 5), 200, ""},
        {3, all("SKINS", 1, 18), 300, ""},
        {5, all("Char_CustomizationTails", 1, 5), 500, ""},
        {6, all("Char_CustomizationWings", 1, 5), 600, ""},
        {2, all("Char_CustomizationHair", 1, 2), 0, "Char_CustomizationHair3"},
        {3, {"SKINS1", "SKINS2"}, 0, "SKINS3"},
        {6, {"Char_CustomizationWings2"}, 0, "Char_CustomizationWings1"},
    };
    for (const Case& c : cases) {
        store().deleteAll();
        for (const std::string& key : c.owned) store().setInt(key, 1);
        claimedBefore(24h, c.day - 1);
        logic().CheckRewards();
        ASSERT_EQ(logic().availableReward, c.day);
        const int before = gems();
        logic().ClaimPrize();
        EXPECT_EQ(gems() - before, c.gems) << "day " << c.day;
        if (!c.granted.empty()) {
            EXPECT_EQ(store().getInt(c.granted), 1) << c.granted;
        }
        EXPECT_FALSE(store().hasKey("SKINS19")) << "no unicorn 19";
    }
}

TEST_F(DailyRewardTest, AClaimPaysOnceAndNothingWhileNoDayIsDue) {
    int raised = 0;
    auto counting = logic().onClaimPrize.subscribe([&raised](int) { ++raised; });
    logic().CheckRewards();
    const int before = gems();
    logic().ClaimPrize();
    logic().ClaimPrize();
    calendar().skip(23h);
    logic().CheckRewards();
    logic().ClaimPrize();
    EXPECT_EQ(gems() - before, 50);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(store().getInt("LastReward"), 1);
}

// The claim is kept with the zone it was made in and reads back as the same moment: a
// player who travels to another zone waits the same day.
TEST_F(DailyRewardTest, TheClaimIsStoredWithItsZoneAndReadsTheSameInAnother) {
    struct Case {
        std::chrono::minutes zone;
        std::chrono::minutes travelTo;
        const char* stored;
    };
    // The test calendar's instant is 2026-12-23 09:00 UTC.
    const Case cases[] = {
        {0min, 60min, "2026-12-23T09:00:00.0000000+00:00"},
        {330min, -480min, "2026-12-23T14:30:00.0000000+05:30"},
        {-480min, 840min, "2026-12-23T01:00:00.0000000-08:00"},
        {840min, 0min, "2026-12-23T23:00:00.0000000+14:00"},
    };
    for (const Case& c : cases) {
        store().deleteAll();
        calendar().setUtcOffset(0min);
        calendar().setNow(startDate());
        calendar().setUtcOffset(c.zone);
        logic().CheckRewards();
        logic().ClaimPrize();
        EXPECT_EQ(store().getString("LastRewardTime"), c.stored);
        calendar().setUtcOffset(c.travelTo);
        calendar().skip(23h + 59min);
        logic().CheckRewards();
        EXPECT_FALSE(logic().isRewardAvailableNow) << c.stored;
        calendar().skip(1min);
        logic().CheckRewards();
        EXPECT_EQ(logic().availableReward, 2) << c.stored;
    }
}

// A video brings the next day at once; the day it adds is kept, so after a relaunch the day
// after comes a day after the claim, as usual, and is not read as a missed day.
TEST_F(DailyRewardTest, AVideosDayIsKeptAcrossARelaunch) {
    logic().CheckRewards();
    logic().ClaimPrize();
    logic().skipADay();
    EXPECT_EQ(logic().availableReward, 2);
    EXPECT_EQ(store().getInt("DebugTime"), 24) << "kept at once";
    logic().ClaimPrize();
    EXPECT_EQ(store().getString("LastRewardTime"), engine::formatRoundTripDate(logic().now() + 24h))
        << "a day ahead";
    calendar().skip(3h);
    launch();
    EXPECT_EQ(logic().debugTime, 24h);
    EXPECT_FALSE(logic().isRewardAvailableNow);
    EXPECT_EQ(logic().timeUntilNextReward(), 21h);
    calendar().skip(21h);
    logic().CheckRewards();
    EXPECT_EQ(logic().availableReward, 3);
}

TEST_F(DailyRewardTest, AStoredOffsetNoVideoCouldGiveReadsAsNone) {
    for (int stored : {-5, 2'000'000'000}) {
        store().setInt("DebugTime", stored);
        launch();
        EXPECT_EQ(logic().debugTime, 0h) << stored;
    }
}

TEST_F(DailyRewardTest, TheWaitForTheNextDayCountsDown) {
    EXPECT_EQ(logic().timeUntilNextReward(), 0s) << "a day is due";
    logic().ClaimPrize();
    calendar().skip(1h + 30min + 15s);
    EXPECT_EQ(logic().timeUntilNextReward(), 22h + 29min + 45s);
    EXPECT_EQ(DailyRewardsInterface::countdownText(logic().timeUntilNextReward()), "22:29:45");
    EXPECT_EQ(DailyRewardsInterface::countdownText(47h + 59min + 59s), "47:59:59");
    EXPECT_EQ(DailyRewardsInterface::countdownText(-5s), "00:00:00");
}

TEST_F(DailyRewardTest, TheIntegrationTotalsWhatClaimedDaysPaidWhileItIsActive) {
    logic().ClaimPrize();
    EXPECT_EQ(store().getInt("MY_REWARD_KEY"), 50);
    integration().setEnabled(false);
    claimedBefore(24h, 3);
    logic().CheckRewards();
    logic().ClaimPrize();
    EXPECT_EQ(store().getInt("MY_REWARD_KEY"), 50);
}

TEST_F(DailyRewardTest, AClaimReportsItsDay) {
    logic().ClaimPrize();
    EXPECT_THAT(events(), ::testing::ElementsAre(
                              engine::RecordedEngineEvent{"DR_CLAIMED_DAY_1", {}},
                              engine::RecordedEngineEvent{"DailyReward", {{"status", "DAY 1"}}}));
}

}  // namespace
}  // namespace starmane::testing
