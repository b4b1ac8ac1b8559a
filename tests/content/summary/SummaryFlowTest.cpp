// The summary and the pause screen as a player meets them: through the act's real scene, the
// menu manager's templates and taps.
#include "engine/character/ThirdPersonCharacter.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/economy/Shop.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelComplete.h"
#include "game/level/PauseScreen.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <string>

namespace starmane::testing {
namespace {

// playAct brings up a real act, the test ends or pauses it through the hub, and the buttons of the
// resulting screen are tapped by path.
class SummaryFlowTest : public GameScenesTest {
  protected:
    // FromLC is static and would otherwise carry its value from one test into the next.
    SummaryFlowTest() { LevelComplete::FromLC = false; }

    // The main menu comes first because it brings up the menu manager whose templates the act
    // uses. Episode and act are stored before the load, which picks the act from them, and the hub
    // is read after two frames.
    GameManagerScript& playAct(int episode, int act) {
        enterMenu();
        store().setInt("EPISODE", episode);
        store().setInt("CurrentActivity", act);
        engine().scenes().loadScene("GamePlay");
        step(2);
        GameManagerScript* hub = GameManagerScript::instance.get();
        EXPECT_NE(hub, nullptr);
        return *hub;
    }

    // Counts a missing player or character as not controlled.
    bool unicornControlled(GameManagerScript& hub) {
        auto* character = hub.currentPlayer
                              ? hub.currentPlayer->getComponent<engine::ThirdPersonCharacter>()
                              : nullptr;
        return character && character->inputEnabled;
    }

    static constexpr const char* summary = "ActivityCompleted(Clone)/Panel/";
};

TEST_F(SummaryFlowTest, AWonActShowsTheSummaryAndNextPlaysTheNextAct) {
    GameManagerScript& hub = playAct(0, 0);
    stepSeconds(0.5);
    hub.OnlevelComplitionBE();
    hub.OnlevelComplitionFE();
    stepSeconds(5.5);  // the celebration
    ASSERT_TRUE(LevelComplete::instance);
    const int gems = GameConstants::getGems();
    tap(std::string(summary) + "RewardPanel/GemsSkipButton");
    EXPECT_EQ(GameConstants::getGems(), gems + 100);
    stepSeconds(4.5);  // the gems fly to the header; the egg panel opens and fills
    ASSERT_TRUE(CoinsCollectFxHeader::Instance) << "the header is up over the summary";
    EXPECT_EQ(CoinsCollectFxHeader::Instance.get()->shownGems(), gems + 100);
    auto* percent = scene().findPath(std::string(summary) + "SidePic/FillPercent");
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->getComponent<engine::ui::Text>()->text, "25%");
    tap(std::string(summary) + "NextLevelBUtton");
    ASSERT_TRUE(exists("BonusLevelMenu(Clone)")) << "the first summary offers the bonus level";
    tap("BonusLevelMenu(Clone)/Panel/CloseButton");
    stepSeconds(2.5);  // behind the loading screen
    EXPECT_EQ(activeScene(), "GamePlay");
    ASSERT_TRUE(GameManagerScript::instance);
    EXPECT_EQ(GameManagerScript::instance.get()->currentActivity, 1);
    EXPECT_FALSE(LevelComplete::instance) << "no summary over the next act";
    EXPECT_FALSE(exists("BonusLevelMenu(Clone)"));
}

// An episode's last act won: the next-episode dialog shows while the act lock of episode 1 is
// still 0 and an episode follows, and its play-now starts that episode's first act.
TEST_F(SummaryFlowTest, AnEpisodesLastActOffersTheNextEpisodeAndPlayNowStartsIt) {
    const struct {
        int episode;
        int actLocks1;
        int next;  // -1: no dialog
    } cases[] = {{0, 0, 2}, {2, 0, 1}, {0, 3, -1}, {3, 0, -1}, {1, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "episode " << c.episode << ", ACTLOCKS1 " << c.actLocks1);
        store().setInt("ACTLOCKS1", c.actLocks1);
        GameManagerScript& hub = playAct(c.episode, 9);
        stepSeconds(0.5);
        hub.OnlevelComplitionBE();
        hub.GoToReward();  // the episode's closing scene is passed by
        step(2);
        ASSERT_TRUE(LevelComplete::instance);
        tap(std::string(summary) + "RewardPanel/GemsSkipButton");
        stepSeconds(3.0);  // the reward panel gives way to the episode's end, and the dialog
        if (c.next < 0) {
            EXPECT_FALSE(Shop::Instance);
            continue;
        }
        ASSERT_TRUE(Shop::Instance);
        const Shop& shop = *Shop::Instance.get();
        EXPECT_EQ(shop.Heading->text, "EPISODE UNLOCKED");
        EXPECT_FALSE(shop.CloseButton->activeInHierarchy());
        stepSeconds(1.2);
        EXPECT_TRUE(shop.Celebration->activeInHierarchy()) << "the celebration a second later";
        tap("Shop(Clone)/Panel/NextEpisodeButtons/PlayNowButton");
        stepSeconds(3.0);
        EXPECT_EQ(activeScene(), "GamePlay");
        EXPECT_EQ(store().getInt("EPISODE"), c.next);
        EXPECT_EQ(store().getInt("CurrentActivity"), 0);
        EXPECT_FALSE(Shop::Instance);
        EXPECT_EQ(time().timeScale(), 1.f);
    }
}

// Out of energy, the summary's next waits for the shop over it, and goes on once the player
// has energy again.
TEST_F(SummaryFlowTest, NextWithoutEnergyOpensTheShopAndWaits) {
    GameManagerScript& hub = playAct(0, 0);
    stepSeconds(0.5);
    hub.OnlevelComplitionBE();
    hub.OnlevelComplitionFE();
    stepSeconds(5.5);
    tap(std::string(summary) + "RewardPanel/GemsSkipButton");
    stepSeconds(4.5);
    store().setInt("Unicon_Health", 0);
    store().setInt("Unicon_Health_Bits", 0);
    tap(std::string(summary) + "NextLevelBUtton");
    stepSeconds(2.5);
    EXPECT_TRUE(exists("Health Shop(Clone)"));
    ASSERT_TRUE(LevelComplete::instance) << "the summary stays under the shop";
    UniversalHealthManger::AddCount();
    tap("Health Shop(Clone)/Panel/CloseButton");
    tap(std::string(summary) + "NextLevelBUtton");
    stepSeconds(2.5);
    ASSERT_TRUE(GameManagerScript::instance);
    EXPECT_EQ(GameManagerScript::instance.get()->currentActivity, 1);
}

TEST_F(SummaryFlowTest, PauseStopsTheActAndItsButtonsResumeRestartOrLeave) {
    const struct {
        const char* button;
        const char* scene;  // empty: the act goes on in the same load
    } cases[] = {{"ResumeButton", ""}, {"RestartButton", "GamePlay"}, {"HomeButton", "MainMenu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        GameManagerScript& hub = playAct(0, 2);
        // After a restart or a return home the hub reference must not be used any more. The handle
        // can still be tested, and tells whether the same hub is alive.
        const auto firstHub = engine::handleTo(hub);
        stepSeconds(0.5);
        hub.GamePause();
        step();
        ASSERT_TRUE(PauseScreen::instance);
        // A time scale of 0 stops the act, yet the taps and steps that follow must still work for
        // the screen to be left.
        EXPECT_EQ(time().timeScale(), 0.f);
        EXPECT_FALSE(unicornControlled(hub));
        tap(std::string("PauseScreen(Clone)/Panel/") + c.button);
        stepSeconds(2.5);
        EXPECT_FALSE(PauseScreen::instance);
        EXPECT_EQ(time().timeScale(), 1.f);
        // Resume must keep the first hub and give control back; the other two buttons must replace
        // the scene.
        if (std::string(c.scene).empty()) {
            EXPECT_TRUE(firstHub);
            EXPECT_FALSE(hub.paused());
            EXPECT_TRUE(unicornControlled(hub));
        } else {
            EXPECT_FALSE(firstHub) << "the scene was left";
            EXPECT_EQ(activeScene(), c.scene);
            EXPECT_EQ(store().getInt("CurrentActivity"), 2) << "restart plays the same act";
        }
    }
    // Checked after the loop, whose last case is the home button; moving that case would change
    // what this line proves.
    EXPECT_EQ(store().getInt("CurrentTut"), 1) << "home ends the tutorial";
}

}  // namespace
}  // namespace starmane::testing
