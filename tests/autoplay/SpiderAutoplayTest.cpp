// The bot in the spider's den, as the game plays it from the act's start: it walks in, takes a
// shield lying near, and beats the spider through the player's input alone.
#include "game/activities/spider/SpiderController.h"
#include "game/autoplay/Autoplayer.h"
#include "game/level/GameManagerScript.h"
#include "game/unicorn/Stats.h"
#include "platform/navigation/InstallNavigation.h"
#include "tests/support/GamePlayTest.h"

#include <algorithm>

namespace starmane::testing {
namespace {

using autoplay::Autoplayer;

class SpiderAutoplayTest : public GamePlayTest {
  protected:
    SpiderAutoplayTest() { platform::installNavigation(engine()); }
};

TEST_F(SpiderAutoplayTest, WalksInTakesAShieldAndBeatsTheSpider) {
    GameManagerScript& hub = loadAct(3, 9);
    const auto* stats = hub.currentPlayer->getComponent<Stats>();
    ASSERT_TRUE(stats && stats->PlayerShield);
    Autoplayer bot(engine(), {.acts = 1, .idleSeconds = 45.0, .actSeconds = 300.0});
    bool shielded = false;
    int hitsWhenShielded = -1;
    while (!bot.stuck() && !bot.goalReached() && time().time() < 240.0) {
        step();
        if (!shielded && stats->PlayerShield->activeSelf()) {
            shielded = true;
            const SpiderController* spider = SpiderController::instance.get();
            hitsWhenShielded = spider ? spider->SpiderHitCount : -1;
        }
    }
    ASSERT_FALSE(bot.stuck()) << bot.record().stuck;
    ASSERT_EQ(bot.record().actsWon.size(), 1u);
    const auto& strategies = bot.record().actsWon.front().strategies;
    EXPECT_NE(std::find(strategies.begin(), strategies.end(), "spider"), strategies.end());
    EXPECT_EQ(std::find(strategies.begin(), strategies.end(), "walk"), strategies.end());
    EXPECT_TRUE(shielded) << "a shield lay near";
    EXPECT_GE(hitsWhenShielded, 0) << "taken during the fight";
}

}  // namespace
}  // namespace starmane::testing
