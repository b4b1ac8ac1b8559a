// The chest box as the end of a run bonus level opens it: over the game's own content and the
// simulated ads, with a seeded draw of the chests' gems.
#include "engine/core/Random.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "game/autoplay/Autoplayer.h"
#include "game/economy/ChestBoxMenuListener.h"
#include "game/menus/MenuManagerScript.h"
#include "game/stable/SideActivityManager.h"
#include "game/state/GameConstants.h"
#include "tests/content/menus/MenuWithAdsFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace starmane::testing {
namespace {

using Box = ChestBoxMenuListener;

class ChestBoxTest : public MenuWithAdsTest {
  protected:
    // The box, opened as the run level opens it, with its chests ready to be tapped.
    Box& openBox(std::uint64_t seed) { return openBoxIn(enterMenu(), seed); }
    Box& openBoxIn(MenuManagerScript& menus, std::uint64_t seed) {
        engine().random().setSeed(seed);
        EXPECT_NE(menus.open(menus.ChestBoxMenu), nullptr);
        step();
        EXPECT_TRUE(Box::instance);
        return *Box::instance.get();
    }
    void waitForChests(Box& box) {
        stepSeconds(Box::OpeningSeconds - 0.1);
        EXPECT_FALSE(box.chestsReady());
        stepSeconds(0.2);
        EXPECT_TRUE(box.chestsReady());
    }

    engine::ui::TapResult press(const engine::Handle<engine::ui::Button>& button) {
        step();
        engine::ui::TapResult result =
            engine::ui::tapPath(scene(), engine::ui::pathOf(button->object()));
        step();
        return result;
    }
    void tapChest(Box& box, int chest) {
        const engine::ui::TapResult result =
            press(box.ChestBoxButton[static_cast<std::size_t>(chest)]);
        EXPECT_TRUE(result) << "chest " << chest << ": " << result.reason;
    }
    static bool shown(const engine::Handle<engine::ui::Button>& button) {
        return button && button->object().activeInHierarchy();
    }
    static int sumOf(const Box& box, std::initializer_list<int> chests) {
        int sum = 0;
        for (int chest : chests) sum += box.RandNum[static_cast<std::size_t>(chest)];
        return sum;
    }
};

TEST_F(ChestBoxTest, ChestsHideTensToNinetiesAndOpenOnlyAfterTheirClip) {
    std::set<int> seen;
    MenuManagerScript& menus = enterMenu();
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        Box& box = openBoxIn(menus, seed);
        for (std::size_t chest = 0; chest < box.RandNum.size(); ++chest) {
            const int gems = box.RandNum[chest];
            EXPECT_EQ(gems % 10, 0);
            EXPECT_GE(gems, 10);
            EXPECT_LE(gems, 90);
            EXPECT_EQ(box.ChestBoxGemText[chest]->text, std::to_string(gems));
            seen.insert(gems);
        }
        EXPECT_FALSE(shown(box.GetButton));
        EXPECT_FALSE(shown(box.CloseButton));
        // A tap during the chests' opening clip opens nothing.
        const int gems = GameConstants::getGems();
        press(box.ChestBoxButton[0]);
        box.ChestTapped(0);
        EXPECT_EQ(GameConstants::getGems(), gems);
        waitForChests(box);
        EXPECT_TRUE(box.TouchPlay->activeSelf());
        scene().destroy(box.object());
        step();
    }
    EXPECT_GT(seen.size(), 3u);
}

// Each chest pays its own amount at the tap; the gems fly a second later. Leaving at once after
// the third loses nothing, and the box reports its start and its end once.
TEST_F(ChestBoxTest, FastTapsEachPayTheirOwnChestAndCloseRightAwayKeepsThem) {
    Box& box = openBox(11);
    waitForChests(box);
    const int before = GameConstants::getGems();
    tapChest(box, 2);
    EXPECT_FALSE(box.TouchPlay->activeSelf());
    tapChest(box, 5);
    EXPECT_EQ(GameConstants::getGems() - before, sumOf(box, {2, 5}));
    // An opened chest takes no second key.
    box.ChestTapped(5);
    EXPECT_EQ(box.OpenChestBox, 2);
    tapChest(box, 7);
    const int paid = sumOf(box, {2, 5, 7});
    EXPECT_EQ(GameConstants::getGems() - before, paid);
    EXPECT_EQ(box.totalGemsGot, paid);
    EXPECT_TRUE(shown(box.GetButton));
    EXPECT_TRUE(shown(box.CloseButton));
    // No fourth chest without a video.
    EXPECT_FALSE(press(box.ChestBoxButton[0]));
    EXPECT_TRUE(press(box.CloseButton));  // the box is gone after this
    stepSeconds(2.0);
    EXPECT_EQ(GameConstants::getGems() - before, paid);
    EXPECT_EQ(reported("ChestBoxMenu"), (std::vector<std::string>{"START", "END"}));
}

// The video gives the three keys back once; the second pass's third chest ends the level, which
// reports the end once and counts the run's task once.
TEST_F(ChestBoxTest, AVideoGivesASecondPassWhoseThirdChestEndsTheRunOnce) {
    MenuManagerScript& menus = enterMenu();
    menus.SelectedMiniActivity = MiniActivities::Run_BonusLevel;
    scene().createObject("SideActivity").addComponent<SideActivityManager>();
    step();
    const int task = GameConstants::getTaskConstant("RUN_BONUSLEVEL");
    // The run level reports its end as it opens the box.
    SideActivityManager::Instance.get()->SendEndingAnalytics();
    engine().random().setSeed(5);
    menus.open(menus.ChestBoxMenu);
    step();
    Box& box = *Box::instance.get();
    waitForChests(box);
    const int before = GameConstants::getGems();
    for (int chest : {0, 1, 2}) tapChest(box, chest);
    ASSERT_TRUE(press(box.GetButton));
    watchShowingVideo();
    EXPECT_TRUE(box.SecondAttemp);
    EXPECT_FALSE(shown(box.GetButton));
    EXPECT_EQ(box.index, 0);
    // A second payout of the same video changes nothing.
    box.ClaimReward();
    EXPECT_EQ(box.OpenChestBox, 0);
    EXPECT_FALSE(press(box.ChestBoxButton[1]));
    for (int chest : {3, 4}) tapChest(box, chest);
    EXPECT_EQ(box.OpenChestBox, 2);
    tapChest(box, 7);
    EXPECT_EQ(GameConstants::getGems() - before, sumOf(box, {0, 1, 2, 3, 4, 7}));
    box.EndLevel();
    box.CloseButtonClicked();
    stepSeconds(6.0);
    EXPECT_EQ(reported("ChestBoxMenu"),
              (std::vector<std::string>{"START", "REWARD_SUCCESS", "END"}));
    EXPECT_EQ(GameConstants::getTaskConstant("RUN_BONUSLEVEL"), task + 1);
}

// The bot opens three chests and closes the box, which takes the run back to the story.
TEST_F(ChestBoxTest, TheBotOpensThreeChestsThenCloses) {
    MenuManagerScript& menus = enterMenu();
    menus.SelectedMiniActivity = MiniActivities::Run_BonusLevel;
    scene().createObject("SideActivity").addComponent<SideActivityManager>();
    std::vector<std::string> loads;
    const engine::Subscription watch = engine().scenes().sceneLoaded.subscribe(
        [&loads](const std::string& loaded) { loads.push_back(loaded); });
    const int before = GameConstants::getGems();
    openBoxIn(menus, 9);
    autoplay::Autoplayer bot(engine(), autoplay::Autoplayer::gameStrategies(engine()), {});
    int paid = 0;
    int opened = 0;
    const double start = time().realTime();
    while (loads.empty() && time().realTime() - start < 30.0) {
        if (const Box* box = Box::instance.get()) {
            paid = box->totalGemsGot;
            opened = box->OpenChestBox;
        }
        step();
    }
    EXPECT_EQ(loads, (std::vector<std::string>{"MainMenu"}));
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(GameConstants::getGems() - before, paid);
    EXPECT_EQ(reported("ChestBoxMenu"), (std::vector<std::string>{"START", "END"}));
    EXPECT_FALSE(bot.stuck()) << bot.record().stuck;
}

}  // namespace
}  // namespace starmane::testing
