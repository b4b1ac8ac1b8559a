// The whole bot on the game's own content and a fresh store: from the main menu it plays the first
// act (the tree kick), goes through its summary and starts the next act, all by taps and the stick.
#include "engine/core/DateText.h"
#include "game/autoplay/Autoplayer.h"
#include "game/level/GameManagerScript.h"
#include "platform/navigation/InstallNavigation.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <algorithm>

namespace starmane::testing {
namespace {

using autoplay::Autoplayer;

class AutoplayRunTest : public GameScenesTest {
  protected:
    AutoplayRunTest() { platform::installNavigation(engine()); }

    // The next act has started behind the summary of the one won.
    bool nextActPlaying() {
        const GameManagerScript* hub = GameManagerScript::instance.get();
        return hub && hub->currentActivity == 1 && !hub->actWon();
    }
};

TEST_F(AutoplayRunTest, WinsTheFirstActThroughItsSummaryFromTheMainMenu) {
    // A fresh install: the calendar opens over the menu, and the bot claims its first day, then
    // the daily gift's first (20 gems). The spin wheel's wait is running, so it pays nothing.
    store().setInt("FirstSpin", 1);
    store().setString("PlayTime", engine::formatInvariantDate(engine().wallClock().now()));
    enterMenuWithCalendar();
    const int gems = GameConstants::getGems();
    Autoplayer bot(engine(), {.acts = std::nullopt, .idleSeconds = 45.0, .actSeconds = 300.0});
    while (!bot.stuck() && !(bot.record().actsWon.size() == 1 && nextActPlaying()) &&
           time().realTime() < 240.0) {
        step();
    }
    ASSERT_FALSE(bot.stuck()) << bot.record().stuck;
    ASSERT_EQ(bot.record().actsWon.size(), 1u);
    const autoplay::ActWon& won = bot.record().actsWon.front();
    EXPECT_EQ(won.episode, 0);
    EXPECT_EQ(won.act, 0);
    for (const char* strategy : {"daily rewards", "timed rewards", "menus", "cut scenes",
                                 "objective", "walk up to the activity", "gauge"}) {
        EXPECT_NE(std::find(won.strategies.begin(), won.strategies.end(), strategy),
                  won.strategies.end())
            << strategy;
    }
    EXPECT_TRUE(nextActPlaying()) << "the summary's way on was taken";
    EXPECT_EQ(store().getInt("ACTLOCKS0"), 1);
    EXPECT_EQ(store().getInt("LastReward"), 1) << "the calendar's first day was claimed";
    EXPECT_EQ(store().getInt("S_PlayingDay"), 1) << "the daily gift's first was taken";
    EXPECT_EQ(GameConstants::getGems(), gems + 50 + 20 + 100)
        << "the calendar's, the gift's and the summary's gems were collected";
}

}  // namespace
}  // namespace starmane::testing
