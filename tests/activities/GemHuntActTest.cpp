// The gem hunts: gems hide beside rocks, one shown at a time, and vanish when taken.
#include "game/level/Level.h"
#include "game/state/GameConstants.h"
#include "tests/activities/CollectActFixture.h"

namespace starmane::testing {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class GemHuntActTest : public CollectActFixture {};

// Takes only the first gem, by standing on it, and compares the counters with their values from
// just before.
TEST_F(GemHuntActTest, SixGemsShowInTurnAndEachTakenOneVanishesForAGemAndABit) {
    startAct(2, 0);
    ASSERT_EQ(counter()->targets.size(), 6u);
    EXPECT_EQ(counter()->maxJumpCount, 6);
    EXPECT_EQ(hub->currentLevel()->statmentNumber, 6) << "taken gems vanish in this act";
    EXPECT_TRUE(target(0).activeSelf());
    EXPECT_FALSE(target(1).activeSelf());
    // Kept because the gem is destroyed when taken, and target(0) could not be asked about it
    // afterwards.
    const auto first = target(0).handle();
    const int gems = GameConstants::getGems();
    const int bits = energyBits();
    unicorn().transform().setPosition(target(0).transform().position());
    stepSeconds(0.3);
    EXPECT_FALSE(first) << "taken and gone";
    EXPECT_EQ(counter()->JumpsCount, 1);
    EXPECT_EQ(GameConstants::getGems(), gems + 1);
    EXPECT_EQ(energyBits(), bits - 1);
    EXPECT_TRUE(target(1).activeSelf()) << "the next gem shows";
}

// Picking up all six gems is not enough here: the bot must also have collected the key, using the
// gem hunt strategy.
TEST_F(GemHuntActTest, TheBotFindsEveryGemAndTheKeyInBothHunts) {
    for (const auto& [episode, act] : {std::pair{2, 0}, std::pair{3, 2}}) {
        SCOPED_TRACE(episode);
        // The store carries over from one hunt to the next, so without this reset the second would
        // end with 2 keys instead of 1.
        store().setInt("KeyCounts", 0);
        startAct(episode, act);
        const auto used = botPlays();
        EXPECT_TRUE(has(used, "gem hunt"));
        EXPECT_FALSE(has(used, "walk"));
        EXPECT_EQ(counter()->JumpsCount, 6);
        EXPECT_EQ(store().getInt("KeyCounts"), 1) << "the key on the way";
    }
}

TEST_F(GemHuntActTest, TheActSpeaksEveryLanguage) {
    expectTranslated(
        {"Objective20", "StoryLine220", "Objective32", "StoryLine232", "GemsHint", "GemsWon"});
}

}  // namespace
}  // namespace starmane::testing
