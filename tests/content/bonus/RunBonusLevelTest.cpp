// The run bonus levels as the game plays them: chosen on the menu manager, built in "GamePlay"
// from the shipped catalogue, with the ads stack for the multiplying video.
#include "game/bonus/RunBonusLevelManager.h"
#include "game/bonus/RunbBounusLevelinputController.h"
#include "game/economy/ChestBoxMenuListener.h"
#include "game/level/GameManagerScript.h"
#include "game/stable/SideActivityManager.h"
#include "game/unicorn/PlayerController.h"
#include "game/unicorn/RunCompanions.h"
#include "tests/content/menus/MenuWithAdsFixture.h"

#include <string>

namespace starmane::testing {
namespace {

using Controls = RunbBounusLevelinputController;

class RunBonusLevelTest : public MenuWithAdsTest {
  protected:
    RunBonusLevelTest() { readyController(); }

    // From the menu, as the offer's Play leaves it.
    void play(MiniActivities level) {
        MenuManagerScript& menus = enterMenu(false);
        menus.SelectedMiniActivity = level;
        menus.PlaySideActivity = true;
        engine().scenes().loadScene("GamePlay");
        step(3);
        ASSERT_NE(Controls::current(), nullptr);
        ASSERT_NE(track(), nullptr);
    }

    static RunBonusLevelManager* track() {
        return dynamic_cast<RunBonusLevelManager*>(RunTrack::instance.get());
    }
    static Controls& controls() { return *Controls::current(); }
    int task() { return store().getInt("TASK_RUN_BONUSLEVEL", 0); }

    bool backInTheStory() {
        const GameManagerScript* hub = GameManagerScript::instance.get();
        return engine().scenes().activeSceneName() == "GamePlay" && hub && !hub->levels.empty() &&
               !SideActivityManager::Instance;
    }
};

// Skip pays the gems collected, the video twice as many on the run level and the flight's
// multiplier times as many on the hurdle level; a multiplier of 0 pays nothing.
TEST_F(RunBonusLevelTest, SkipPaysTheGemsAndTheVideoMultipliesThem) {
    const struct {
        const char* name;
        MiniActivities level;
        int gems, multiplier;
        bool video;
        int paid;
    } cases[] = {
        {"run, skip", MiniActivities::Run_BonusLevel, 13, 1, false, 13},
        {"run, video", MiniActivities::Run_BonusLevel, 13, 1, true, 26},
        {"hurdle, skip", MiniActivities::Hurdle_BonusLevel, 10, 3, false, 10},
        {"hurdle, video", MiniActivities::Hurdle_BonusLevel, 10, 3, true, 30},
        {"hurdle, no multiplier", MiniActivities::Hurdle_BonusLevel, 10, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.level);
        track()->GemCount = c.gems;
        if (FlyingManager* flying = FlyingManager::instance.get()) flying->index = c.multiplier;
        const int before = GameConstants::getGems();
        if (c.video) {
            controls().PlayVideoAdForRewardMultiply();
            watchShowingVideo();
        } else {
            controls().SkipReward();
        }
        EXPECT_EQ(GameConstants::getGems() - before, c.paid);
        EXPECT_TRUE(controls().ended());
        stepSeconds(7.0);  // the level ends and the story comes back
        EXPECT_TRUE(backInTheStory());
    }
}

// The payout happens once: Skip is locked while the video is pending, a cancelled video unlocks
// it, and a reward arriving after Skip pays nothing more.
TEST_F(RunBonusLevelTest, SkipAndTheVideoRacePayOnce) {
    play(MiniActivities::Run_BonusLevel);
    track()->GemCount = 13;
    const int before = GameConstants::getGems();
    controls().PlayVideoAdForRewardMultiply();
    EXPECT_TRUE(controls().videoPending());
    EXPECT_FALSE(controls().SkipButton->interactable);
    controls().SkipReward();
    EXPECT_EQ(GameConstants::getGems(), before) << "Skip waits for the video's outcome";
    step();
    ads().closeShowing();  // cancelled before its end
    stepSeconds(0.5);
    EXPECT_FALSE(controls().videoPending());
    EXPECT_TRUE(controls().SkipButton->interactable);
    controls().SkipReward();
    controls().ClaimReward();
    controls().SkipReward();
    EXPECT_EQ(GameConstants::getGems() - before, 13);
    EXPECT_EQ(task(), 1) << "the level ended once";
}

// With three keys the run ends in the chest box 3 s after the payout, the keys are spent and the
// task counts once, however the box is left; with fewer the level ends at once.
TEST_F(RunBonusLevelTest, ThreeKeysOpenTheChestBoxAndTheTaskCountsOnce) {
    const struct {
        int keys;
        bool chestBox;
    } cases[] = {{2, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.keys << " keys");
        store().setInt("TASK_RUN_BONUSLEVEL", 0);
        store().setInt("KeyCounts", c.keys);
        play(MiniActivities::Run_BonusLevel);
        controls().SkipReward();
        EXPECT_EQ(task(), 1);
        stepSeconds(2.8);
        EXPECT_FALSE(ChestBoxMenuListener::instance);
        stepSeconds(0.4);
        EXPECT_EQ(static_cast<bool>(ChestBoxMenuListener::instance), c.chestBox);
        EXPECT_EQ(store().getInt("KeyCounts", -1), c.chestBox ? 0 : c.keys);
        if (c.chestBox) {
            EXPECT_FALSE(controls().GemPanel->activeSelf());
            ChestBoxMenuListener::instance.get()->CloseButtonClicked();
        }
        stepSeconds(6.5);
        EXPECT_TRUE(backInTheStory());
        EXPECT_EQ(task(), 1) << "once, through the chest box too";
    }
}

// The feathers on the unicorn's sides follow the count: 1 to 4 light their pair, 0 and 5 light
// none; losing one hides the pair of the count (the first at 0), with the burst; 5 loses none.
TEST_F(RunBonusLevelTest, FeathersShowAndGoByTheirCount) {
    play(MiniActivities::Hurdle_BonusLevel);
    RunBonusLevelManager& level = *track();
    ASSERT_EQ(level.RightFeathers.size(), 4u);
    ASSERT_EQ(level.LeftFeathers.size(), 4u);
    const auto setAll = [&level](bool shown) {
        for (auto* side : {&level.RightFeathers, &level.LeftFeathers}) {
            for (auto& feather : *side) feather->setActive(shown);
        }
    };
    const auto pairShown = [&level](int i) {
        const auto at = static_cast<std::size_t>(i);
        return level.RightFeathers[at]->activeSelf() && level.LeftFeathers[at]->activeSelf();
    };
    const auto pairsShown = [&] {
        int shown = 0;
        for (int i = 0; i < 4; ++i) shown += pairShown(i);
        return shown;
    };
    const struct {
        int count;
        int lit;   // the pair ActiveFeather lights, -1: none
        int lost;  // the pair InActiveFeather hides, -1: none
    } cases[] = {{0, -1, 0}, {1, 0, 0}, {2, 1, 1}, {3, 2, 2}, {4, 3, 3}, {5, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "feathercount " << c.count);
        level.feathercount = c.count;
        setAll(false);
        level.ActiveFeather();
        EXPECT_EQ(pairsShown(), c.lit < 0 ? 0 : 1);
        if (c.lit >= 0) {
            EXPECT_TRUE(pairShown(c.lit));
        }
        setAll(true);
        level.InActiveFeather();
        EXPECT_EQ(pairsShown(), c.lost < 0 ? 4 : 3);
        if (c.lost >= 0) {
            EXPECT_FALSE(pairShown(c.lost));
        }
        EXPECT_EQ(level.FeatherPartical->activeSelf(), c.lost >= 0) << "the burst";
        stepSeconds(1.1);
        EXPECT_FALSE(level.FeatherPartical->activeSelf());
    }
}

// A unicorn made again after a fall into the water gets what the first had: the chest, the run
// button, its feathers as collected so far, and the cameras' and the hub's attention.
TEST_F(RunBonusLevelTest, AUnicornMadeAgainAfterAFallIsEquippedAsTheFirst) {
    play(MiniActivities::Hurdle_BonusLevel);
    RunBonusLevelManager& level = *track();
    PlayerController* first = PlayerController::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ChestBox.refersTo(level.ChestBox.get()));
    level.feathercount = 2;
    engine::SceneObject* pond =
        scene().findPath("HurdleBonusLevel(Clone)/HurdleTrack(Clone)/Water1");
    ASSERT_NE(pond, nullptr);
    first->transform().setPosition(pond->transform().position() - engine::Vec3(0.f, 1.5f, 0.f));
    level.MoveButton->setActive(false);
    stepSeconds(0.3);
    PlayerController* again = PlayerController::instance.get();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again, first) << "a new unicorn";
    EXPECT_TRUE(again->ChestBox.refersTo(level.ChestBox.get()));
    EXPECT_TRUE(again->MoveButton.refersTo(controls().MoveButton.get()));
    EXPECT_EQ(again->SelectLevel, PlayerController::level::Hurdle);
    EXPECT_TRUE(level.MoveButton->activeSelf()) << "the run button is back";
    EXPECT_TRUE(GameManagerScript::instance.get()->currentPlayer.refersTo(&again->object()));
    ASSERT_EQ(level.RightFeathers.size(), 4u);
    EXPECT_EQ(level.RightFeathers[0]->parentObject(), &again->object());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(level.RightFeathers[static_cast<std::size_t>(i)]->activeSelf(), i < 2) << i;
    }
    EXPECT_NEAR(glm::distance(again->transform().position(), level.respawnPoint()), 0.f, 0.3f);
}

}  // namespace
}  // namespace starmane::testing
