// Fruits to eat: the orchard's fruits one at a time, and the golden fruit that wins at once.
#include "engine/animation/Animator.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "game/activities/fruits/EatFruit.h"
#include "game/state/GameConstants.h"
#include "game/unicorn/Stats.h"
#include "tests/activities/CollectActFixture.h"

namespace starmane::testing {
namespace {

// Adds to the collection fixture two views of the unicorn: whether the player may steer it and
// which animation state it is in.
class FruitsActTest : public CollectActFixture {
  protected:
    bool controlsOn() const {
        return unicorn().getComponent<engine::ThirdPersonCharacter>()->inputEnabled;
    }
    std::string unicornState() const {
        return unicorn().getComponent<engine::Animator>()->currentState();
    }
};

// Follows one fruit from touch to removal, with a second touch in the middle that must not count.
TEST_F(FruitsActTest, AnOrchardFruitIsEatenOnceWithTheControlsWaitingThenTheNextShows) {
    startAct(1, 2);
    ASSERT_EQ(counter()->targets.size(), 5u);
    EXPECT_EQ(counter()->maxJumpCount, 5);
    engine::SceneObject& first = target(0);
    // The fruit is destroyed once eaten, so `first` must not be used after that. The handle can
    // still be asked and turns false when its object is gone.
    const auto handle = first.handle();
    auto* eat = first.getComponent<EatFruit2>();
    ASSERT_NE(eat, nullptr);
    unicorn().transform().setPosition(first.transform().position());
    // A few frames for the touch to be noticed after the unicorn is put on the fruit.
    step(3);
    EXPECT_TRUE(eat->eaten());
    EXPECT_FALSE(controlsOn()) << "the controls wait while it eats";
    EXPECT_EQ(unicornState(), "EatFood");
    eat->triggerEnter(unicorn());  // touched again while eating
    // Outlasts the eating, so the count, the controls and the next fruit are all settled when
    // checked.
    stepSeconds(2.1);
    EXPECT_EQ(counter()->JumpsCount, 1);
    EXPECT_TRUE(controlsOn()) << "and come back";
    EXPECT_FALSE(handle) << "eaten up";
    EXPECT_TRUE(target(1).activeSelf());
}

TEST_F(FruitsActTest, TheGoldenFruitWinsOnceAndGivesHealthBack) {
    startAct(3, 8);
    auto* golden = hub->CurrentAct->getComponentInChildren<EatFruit>();
    ASSERT_NE(golden, nullptr);
    auto* stats = unicorn().getComponent<Stats>();
    // Low enough that the gain is not hidden by a full bar: 30 plus 50 gives the 80 expected
    // below.
    stats->currentHealth = 30.f;
    unicorn().transform().setPosition(golden->transform().position());
    step(3);
    EXPECT_TRUE(hub->actWon()) << "the win is recorded as it starts eating";
    EXPECT_EQ(GameConstants::getCurrentAct(), 9);
    // A second touch after the win is recorded but before the health arrives, the moment when a
    // double reward could slip in.
    golden->triggerEnter(unicorn());
    stepSeconds(1.6);
    EXPECT_FLOAT_EQ(stats->currentHealth, 80.f);
    EXPECT_FALSE(golden->fruit->activeSelf()) << "eaten up";
    // Waits past the first reward so that a late second one would show.
    stepSeconds(2.0);
    EXPECT_FLOAT_EQ(stats->currentHealth, 80.f) << "once";
    EXPECT_EQ(GameConstants::getCurrentAct(), 9);
}

// Plays both acts in one engine, one after the other. The bot must win through its fruit strategy,
// without the plain walking one ever taking charge.
TEST_F(FruitsActTest, TheBotEatsItsWayThroughBothActs) {
    for (const auto& [episode, act] : {std::pair{1, 2}, std::pair{3, 8}}) {
        SCOPED_TRACE(episode);
        startAct(episode, act);
        const auto used = botPlays();
        EXPECT_TRUE(has(used, "fruits"));
        EXPECT_FALSE(has(used, "walk"));
    }
}

TEST_F(FruitsActTest, TheActsSpeakEveryLanguage) {
    expectTranslated({"Objective12", "StoryLine212", "Objective38", "StoryLine238", "FruitsHint",
                      "FruitsWon", "GoldenFruitWon", "GoldenFruitHint"});
}

}  // namespace
}  // namespace starmane::testing
