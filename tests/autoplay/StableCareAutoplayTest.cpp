// The bot at the stable's care, through the player's taps alone: the care act of a story level
// is won by it, and a stable visit ends in the way home.
#include "game/autoplay/Autoplayer.h"
#include "game/level/GameManagerScript.h"
#include "game/stable/StableCareNames.h"
#include "game/state/GameConstants.h"
#include "platform/navigation/InstallNavigation.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <algorithm>

namespace starmane::testing {
namespace {

using autoplay::Autoplayer;

// The game's whole content: the act's HUD is one of its screens.
class StableCareAutoplayTest : public GameScenesTest {
  protected:
    StableCareAutoplayTest() { platform::installNavigation(engine()); }

    GameManagerScript* loadAct(int episode, int act) {
        store().setInt("EPISODE", episode);
        store().setInt("CurrentActivity", act);
        engine().scenes().loadScene("GamePlay");
        step(2);
        return GameManagerScript::instance.get();
    }
};

// The act that plays the care, from the act table.
std::pair<int, int> careAct() {
    return {1, 0};
}

TEST_F(StableCareAutoplayTest, TheCareWinsItsActOnceAndEndsTheTutorialsFirstStage) {
    const auto [episode, act] = careAct();
    ASSERT_EQ(GameConstants::getTutorial(), 0);
    const GameManagerScript* hub = loadAct(episode, act);
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->currentActivity, act);
    Autoplayer bot(engine(), {.acts = 1, .idleSeconds = 45.0, .actSeconds = 300.0});
    while (!bot.stuck() && !bot.goalReached() && time().time() < 240.0) step();
    ASSERT_FALSE(bot.stuck()) << bot.record().stuck;
    ASSERT_EQ(bot.record().actsWon.size(), 1u);
    const auto& won = bot.record().actsWon.front();
    EXPECT_EQ(won.episode, episode);
    EXPECT_EQ(won.act, act);
    EXPECT_NE(std::find(won.strategies.begin(), won.strategies.end(), "stable care"),
              won.strategies.end());
    EXPECT_EQ(std::find(won.strategies.begin(), won.strategies.end(), "walk"),
              won.strategies.end());
    EXPECT_EQ(GameConstants::getTutorial(), 1);
    EXPECT_EQ(GameConstants::getCurrentAct(), act + 1) << "won once: one act on";
}

TEST_F(StableCareAutoplayTest, TheBotGivesWaterAndFoodAndGoesHome) {
    enterMenu();
    engine().scenes().loadScene("HorseStable");
    step(2);
    const int boosts = store().getInt("Number_of_Boosts");
    Autoplayer bot(engine(), Autoplayer::gameStrategies(engine()), {});
    const double start = time().time();
    int boostsLeaving = -1;
    while (activeScene() != "MainMenu" && !bot.stuck() && time().time() - start < 120.0) {
        step();
        // The menu's own boost timer may give one back as it opens.
        if (activeScene() == "HorseStable") boostsLeaving = store().getInt("Number_of_Boosts");
    }
    EXPECT_EQ(activeScene(), "MainMenu");
    EXPECT_FALSE(bot.stuck()) << bot.record().stuck;
    EXPECT_EQ(boostsLeaving, boosts - 1) << "the visit's boost was spent";
}

}  // namespace
}  // namespace starmane::testing
