// The bot meets the main menu's timed rewards as a player would: it takes a waiting gift; with a
// free spin waiting it opens the wheel, spins, takes the prize, goes back and plays on; out of
// energy it follows the hand to the boost.
#include "engine/core/DateText.h"
#include "game/autoplay/Autoplayer.h"
#include "game/economy/SpinningWheelController.h"
#include "game/menus/EpisodeSelection.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <algorithm>
#include <chrono>

namespace starmane::testing {
namespace {

using autoplay::Autoplayer;
using namespace std::chrono_literals;

class TimedRewardsAutoplayTest : public GameScenesTest {
  protected:
    TimedRewardsAutoplayTest() {
        store().setInt("My_FirstTime", 1);
        store().setInt("FirstSpin", 1);
        store().setInt("IsHealth_FirstTime", 1);
        store().setInt("DailyRewards", 1);
        SpinningWheelController::freeAvailable = false;
    }

    // Steps until `done`, the bot playing, for at most `seconds`.
    template <class Done>
    void playUntil(Autoplayer& bot, Done done, double seconds) {
        const double end = time().realTime() + seconds;
        while (!bot.stuck() && !done() && time().realTime() < end) step();
        ASSERT_FALSE(bot.stuck()) << bot.record().stuck;
        ASSERT_TRUE(done());
    }
};

TEST_F(TimedRewardsAutoplayTest, TheGiftIsTakenAFreeSpinSpunAndThePlayGoesOn) {
    store().setString("PlayTime", "01/01/2000 00:00:00");
    enterMenu();
    const std::string waitBefore = store().getString("PlayTime");
    Autoplayer bot(engine(), {.acts = std::nullopt, .idleSeconds = 45.0, .actSeconds = 300.0});
    playUntil(
        bot, [] { return EpisodeSelection::Instance.get() != nullptr; }, 120.0);
    EXPECT_EQ(store().getInt("S_PlayingDay"), 1) << "the gift was taken";
    EXPECT_NE(store().getString("PlayTime"), waitBefore) << "the wheel was spun";
    EXPECT_FALSE(SpinningWheelController::spinIsFree(engine().wallClock().now()));
}

TEST_F(TimedRewardsAutoplayTest, OutOfEnergyTheBotTakesTheBoost) {
    store().setString("PlayTime", engine::formatInvariantDate(engine().wallClock().now()));
    store().setInt("Number_of_Boosts", 2);
    store().setInt("Unicon_Health", 0);
    store().setInt("Unicon_Health_Bits", 0);
    enterMenu();
    Autoplayer bot(engine(), {.acts = std::nullopt, .idleSeconds = 45.0, .actSeconds = 300.0});
    playUntil(
        bot, [this] { return activeScene() == "HorseStable"; }, 60.0);
}

}  // namespace
}  // namespace starmane::testing
