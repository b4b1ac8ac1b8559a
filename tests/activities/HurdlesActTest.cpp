// The hurdle track: hurdles across the forest path, each counted when the unicorn jumps over.
#include "game/state/GameConstants.h"
#include "tests/activities/CollectActFixture.h"

namespace starmane::testing {
namespace {

// Runs the unicorn at the first hurdle twice, once without and once with a jump, then lets the bot
// clear the track. The sign of aheadOf tells the two apart: it is positive short of the bar and
// negative beyond it.
class HurdlesActTest : public CollectActFixture {};

TEST_F(HurdlesActTest, AHurdleRunIntoIsABarAndOnlyAJumpOverItCounts) {
    startAct(1, 5);
    ASSERT_EQ(counter()->targets.size(), 5u);
    EXPECT_EQ(counter()->maxJumpCount, 5);
    engine::SceneObject& first = target(0);
    EXPECT_TRUE(first.compareTag("Hurdle"));
    EXPECT_FALSE(target(1).activeSelf());

    // Starts 4 metres short. After two seconds of running, the distance left must lie between 0
    // and 1.2, so the unicorn reached the bar and did not pass it.
    standBefore(first, 4.f);
    runAhead(2.0);
    EXPECT_GT(aheadOf(first), 0.f) << "the bar stops a unicorn that does not jump";
    EXPECT_LT(aheadOf(first), 1.2f) << "it ran up to it";
    EXPECT_EQ(counter()->JumpsCount, 0);

    const int bits = energyBits();
    standBefore(first, 3.f);
    auto* character = unicorn().getComponent<engine::ThirdPersonCharacter>();
    // With the unicorn as its own camera, forward input means the way it faces. Turning readInput
    // off keeps the input set here from being replaced during the steps.
    character->camera = unicorn().handle();
    character->readInput = false;
    character->moveInput = engine::Vec2(0.f, 1.f);
    // A short run-up, so the jump starts with forward speed and carries over the bar.
    stepSeconds(0.1);
    character->jump();
    stepSeconds(1.5);
    EXPECT_LT(aheadOf(first), -1.f) << "over it";
    EXPECT_EQ(counter()->JumpsCount, 1);
    EXPECT_EQ(energyBits(), bits - 1);
    EXPECT_TRUE(target(1).activeSelf()) << "the next hurdle shows";
}

TEST_F(HurdlesActTest, TheBotJumpsEveryHurdleAndTakesTheKey) {
    startAct(1, 5);
    const int gems = GameConstants::getGems();
    const auto used = botPlays();
    EXPECT_TRUE(has(used, "hurdles"));
    EXPECT_FALSE(has(used, "walk"));
    EXPECT_EQ(counter()->JumpsCount, 5);
    EXPECT_GE(GameConstants::getGems(), gems + 5);
    EXPECT_EQ(store().getInt("GotKey"), 1);
}

TEST_F(HurdlesActTest, TheActSpeaksEveryLanguage) {
    expectTranslated({"Objective15", "StoryLine215", "HurdlesHint", "HurdlesWon"});
}

}  // namespace
}  // namespace starmane::testing
