/*
 * Plays the win summary from collecting the act's reward to leaving for the next scene, checking
 * what it writes to the key-value store, the gem count and the list of loaded scenes. Each test
 * prepares the store first, opens a summary on it, presses its buttons and lets simulated time
 * pass, because the egg panel and the move-on come seconds after the press. The store carries over
 * from one summary to the next within a test, which is how egg fill, play order and turn rotation
 * are followed. Rewarded videos run on the ads fixture, and their tests call readyController
 * before opening the summary.
 */
#include "game/level/LevelComplete.h"

#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/game/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace starmane::testing {
namespace {

// Both sprite lists get this length, so unicorn indices run from 0 to 5.
constexpr int kUnicorns = 6;
// Collect, the 2.5 s before the egg panel, its 1 s wait and a quarter's fill (13 steps).
constexpr double kCollectToEggFilled = 2.5 + 1.0 + 1.0;

// A summary without widgets on the ads stack, with the scenes its ways on load.
class LevelCompleteTest : public AdsTest {
  protected:
    // FromLC is static and could still hold a value from an earlier test, so it is cleared before
    // any summary exists. The three scenes get the numbers 10, 11 and 12 and empty builders:
    // loading one changes nothing but still reports its name to loaded.
    LevelCompleteTest() {
        LevelComplete::FromLC = false;
        for (const char* name : {"GamePlay", "MainMenu", "HorseStable"}) {
            engine().scenes().registerScene(name, 10 + static_cast<int>(scenesMade_++),
                                            [](engine::Scene&) {});
        }
        loads_ = engine().scenes().sceneLoaded.subscribe(
            [this](const std::string& scene) { loaded.push_back(scene); });
    }

    // The static flag outlives both the summary and the fixture, so it is put back before the base
    // class tears down.
    void TearDown() override {
        LevelComplete::FromLC = false;
        AdsTest::TearDown();
    }

    // The summary after winning act `act` - 1 of `episode` (the store names the next act).
    LevelComplete& openSummary(int episode, int act) {
        // The store is filled before the component is added and the sprites are assigned before
        // the step, so the summary's first frame finds both in place.
        store().setInt("EPISODE", episode);
        store().setInt("CurrentActivity", act);
        auto& summary = scene().createObject("Summary").addComponent<LevelComplete>();
        summary.EggSprites.assign(kUnicorns, "egg");
        summary.UnicornSprites.assign(kUnicorns, "unicorn");
        step();
        return summary;
    }

    // The reference is dead after this call; the extra frame separates the old summary from the
    // next one a test opens.
    void closeSummary(LevelComplete& summary) {
        scene().destroy(summary.object());
        step();
    }

    // Ownership is a 1 under "SKINS" plus the index, so unicorn 2 is owned through "SKINS2".
    void own(int unicorn) { store().setInt("SKINS" + std::to_string(unicorn), 1); }

    // Watches the rewarded video that is showing to its end.
    void watchVideo() {
        // One frame lets the requested video come up, and the half second after closing leaves
        // time for the reward to arrive. A failed ASSERT here returns from this helper only, and
        // the calling test runs on.
        step();
        ASSERT_NE(ads().showing(), nullptr);
        stepSeconds(3.5);
        ads().closeShowing();
        stepSeconds(0.5);
    }

    std::vector<std::string> loaded;

  private:
    std::size_t scenesMade_ = 0;
    engine::Subscription loads_;
};

// Acts 1 to 4 of episode 0 take the fill through 0.25, 0.5, 0.75 and 1.0. Each act leaves its own
// mark, "FIRSTTIME10" for act 1 and "FIRSTTIME40" for act 4, and "INTRESTED1" turns to 1 only with
// the last quarter.
TEST_F(LevelCompleteTest, TheEggFillsAQuarterPerActUntilFullThenWaitsForAClaim) {
    own(0);  // the egg offers the first unicorn not owned
    for (int act = 1; act <= 4; ++act) {
        SCOPED_TRACE(act);
        LevelComplete& summary = openSummary(0, act);
        summary.SkipButton();
        stepSeconds(kCollectToEggFilled);
        EXPECT_EQ(summary.UnicornIndex, 1);
        EXPECT_EQ(store().getInt("CURRENTFILLUNICORN"), 1);
        EXPECT_FLOAT_EQ(store().getFloat("CURRENTFILLUNICORNVALUE"), 0.25f * act);
        EXPECT_EQ(store().getInt("FIRSTTIME" + std::to_string(act) + "0"), 1);
        EXPECT_EQ(store().getInt("INTRESTED1"), act == 4 ? 1 : 0);
        closeSummary(summary);
    }
    EXPECT_TRUE(loaded.empty()) << "a filling egg waits for the player";
    EXPECT_EQ(store().getInt("SKINS1"), 0) << "a full egg is claimed, not given";

    // The next summary offers the next unicorn's egg.
    LevelComplete& summary = openSummary(0, 5);
    summary.SkipButton();
    stepSeconds(kCollectToEggFilled);
    // Unicorn 1 is still not owned here, so it is its full egg that makes the offer pass to
    // unicorn 2. The fill restarts at a quarter instead of going on past 1.
    EXPECT_EQ(summary.UnicornIndex, 2);
    EXPECT_FLOAT_EQ(store().getFloat("CURRENTFILLUNICORNVALUE"), 0.25f);
}

TEST_F(LevelCompleteTest, AnActWhoseEggWasShownMovesOnOnceByItself) {
    own(0);
    LevelComplete& first = openSummary(0, 1);
    first.SkipButton();
    stepSeconds(kCollectToEggFilled);
    closeSummary(first);
    // The same act again (a replay): no second quarter, the summary goes on to the act.
    LevelComplete& again = openSummary(0, 1);
    again.SkipButton();
    // Just past the 2.5 s delay after collecting, so the automatic move-on is already pending when
    // Next is tapped. Both lead to the same load, and loaded must hold a single entry.
    stepSeconds(2.6);
    again.ProceedNextLevel();  // Next, tapped while the move-on waits
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(store().getFloat("CURRENTFILLUNICORNVALUE"), 0.25f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"GamePlay"}));
}

TEST_F(LevelCompleteTest, EveryUnicornOwnedAndNoEnergyStopsThePlayerHere) {
    for (int unicorn = 0; unicorn < kUnicorns; ++unicorn) own(unicorn);
    // The zeros are written after this call so that they are the last values stored before the
    // summary opens.
    UniversalHealthManger::UpDateHealth();
    store().setInt("Unicon_Health", 0);
    store().setInt("Unicon_Health_Bits", 0);
    LevelComplete& summary = openSummary(0, 2);
    summary.SkipButton();
    // Long enough for the automatic move-on to have happened if it were allowed; the tap on Next
    // that follows must be refused as well.
    stepSeconds(3.0);
    EXPECT_TRUE(summary.stopsPlayer());
    summary.ProceedNextLevel();
    stepSeconds(1.0);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(LevelCompleteTest, NextAfterAnEpisodesLastActFollowsThePlayOrder) {
    // Starting from episode 0 the order is 0, 2, 1, 3. Episode 3 leads back to itself, and a
    // number outside the order, such as 7, is kept, while the act returns to 0 in every case.
    const struct { int episode, next; } cases[] = {{0, 2}, {2, 1}, {1, 3}, {3, 3}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.episode);
        LevelComplete& summary = openSummary(c.episode, 10);
        // The list is not cleared between cases, so each one expects exactly one more "GamePlay"
        // than it found.
        const std::size_t loads = loaded.size();
        summary.ProceedNextLevel();
        stepSeconds(0.2);
        EXPECT_EQ(store().getInt("EPISODE"), c.next);
        EXPECT_EQ(store().getInt("CurrentActivity"), 0);
        EXPECT_EQ(loaded, std::vector<std::string>(loads + 1, "GamePlay"));
    }
}

TEST_F(LevelCompleteTest, SummariesTakeTurnsOfferingBonusRateUsAndEatingMenu) {
    auto& menus = scene().createObject("Menus").addComponent<MenuManagerScript>();
    // The limited round has to come first, because the purchase in the second round is not undone.
    // Both rounds set the turn back to 0, so the first summary of each lands on turn 1.
    for (const bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited ? "unlimited energy" : "limited energy");
        store().setInt("levelTurn", 0);
        if (unlimited) UniversalHealthManger::UnlimitedHealthPurchased();
        // Two full rotations of 1, 2, 0 stand for bonus, rate us and eating menu. With unlimited
        // energy there is nothing to refill by eating, so turn 0 offers the bonus instead.
        const struct {
            int turn;
            bool rate, eat, bonus;
        } expected[] = {{1, false, false, true},           {2, true, false, false},
                        {0, false, !unlimited, unlimited}, {1, false, false, true},
                        {2, true, false, false},           {0, false, !unlimited, unlimited}};
        for (const auto& e : expected) {
            LevelComplete& summary = openSummary(0, 1);
            summary.SkipButton();
            stepSeconds(2.6);
            EXPECT_EQ(store().getInt("levelTurn"), e.turn);
            EXPECT_EQ(summary.ShowRateus, e.rate);
            EXPECT_EQ(summary.ShowEatingMenu, e.eat);
            EXPECT_EQ(menus.ShowSideactivityMenu, e.bonus);
            closeSummary(summary);
        }
    }
    // Simply counting on and wrapping at three would give 42 % 3 = 0; the expected 1 shows that
    // the rotation really starts over.
    store().setInt("levelTurn", 41);  // a stored turn gone wrong starts the rotation again
    LevelComplete& summary = openSummary(0, 1);
    summary.SkipButton();
    stepSeconds(2.6);
    EXPECT_EQ(store().getInt("levelTurn"), 1);
}

// The button is pressed twice without a frame in between, so the second press must be refused at
// once, not after an update. Gems add up over the cases, hence the comparison with the count
// before.
TEST_F(LevelCompleteTest, CollectPaysTheActRewardOnceAndNothingAfterAnEggVideo) {
    const struct {
        bool fromEggVideo;
        int paid;
    } cases[] = {{false, 100}, {true, 0}};
    for (const auto& c : cases) {
        LevelComplete::FromLC = c.fromEggVideo;
        LevelComplete& summary = openSummary(0, 1);
        const int before = GameConstants::getGems();
        summary.SkipButton();
        summary.SkipButton();
        EXPECT_EQ(GameConstants::getGems() - before, c.paid) << c.fromEggVideo;
        closeSummary(summary);
    }
}

TEST_F(LevelCompleteTest, AWinAtTheTopOfTheGemCountLeavesItThere) {
    // This leaves room for 47 gems below the largest int, so the reward of 100 would overflow; the
    // sum has to stop at the maximum instead of wrapping to a negative count.
    store().setInt("GEMS_KEY", 2147483600);
    LevelComplete& summary = openSummary(0, 1);
    summary.SkipButton();
    EXPECT_EQ(GameConstants::getGems(), std::numeric_limits<int>::max());
}

TEST_F(LevelCompleteTest, TheDoubleRewardVideoPaysExactlyDoubleOnce) {
    readyController();
    LevelComplete& summary = openSummary(0, 1);
    const int before = GameConstants::getGems();
    summary.WatchAdFor_Gems();
    watchVideo();
    // The total is 200, the reward of 100 doubled, and not 100 plus 200. Collecting afterwards
    // adds nothing.
    EXPECT_EQ(GameConstants::getGems() - before, 200);
    summary.SkipButton();  // collect after the double
    stepSeconds(3.0);
    EXPECT_EQ(GameConstants::getGems() - before, 200);
}

TEST_F(LevelCompleteTest, TheEggVideosFillAQuarterAndClaimTheUnicornOnShow) {
    readyController();
    own(0);
    own(1);
    // The store names unicorn 2 with a half-full egg. The act brings it to 0.75 and the fill video
    // to 1.0, which also sets "INTRESTED2".
    store().setInt("CURRENTFILLUNICORN", 2);
    store().setFloat("CURRENTFILLUNICORNVALUE", 0.5f);
    LevelComplete& summary = openSummary(1, 3);
    summary.SkipButton();
    stepSeconds(kCollectToEggFilled);
    EXPECT_FLOAT_EQ(store().getFloat("CURRENTFILLUNICORNVALUE"), 0.75f);

    summary.WatchAdFor_FillReward();
    // The flag is set by the request itself, before the video has shown.
    EXPECT_TRUE(LevelComplete::FromLC);
    watchVideo();
    stepSeconds(2.0);
    EXPECT_FLOAT_EQ(store().getFloat("CURRENTFILLUNICORNVALUE"), 1.f)
        << "the act's egg mark was cleared and written under the same act";
    EXPECT_EQ(store().getInt("FIRSTTIME31"), 1);
    EXPECT_EQ(store().getInt("INTRESTED2"), 1);

    // The claim must go to the unicorn whose egg is on show, number 2, and not to number 3, the
    // next one not owned.
    summary.ClaimUnicornWithAdCall();
    watchVideo();
    EXPECT_EQ(store().getInt("SKINS2"), 1);
    EXPECT_EQ(store().getInt("SKINS3"), 0);
    EXPECT_TRUE(summary.skiplock);
}

}  // namespace
}  // namespace starmane::testing
