// Jump targets: ice floes in the snow, a target on one at a time, counted when the unicorn
// lands on it.
#include "game/state/GameConstants.h"
#include "game/unicorn/JumpCounter.h"
#include "tests/activities/CollectActFixture.h"

namespace starmane::testing {
namespace {

// Shows that height decides: the unicorn first presses against a floe from the side, then is
// dropped on the target from above, and just the landing counts. The bot then plays the whole act.
// Counter, gems and energy bits are compared with values noted before the landing.
class JumpTargetsActTest : public CollectActFixture {
  protected:
    // A target is a child of its floe, so the target can be hidden while the floe stays standing.
    engine::SceneObject& floe(int index) const { return *target(index).parentObject(); }
};

TEST_F(JumpTargetsActTest, RunningIntoAFloeCountsNothingAndLandingOnItsTargetCountsOnce) {
    startAct(2, 4);
    ASSERT_EQ(counter()->targets.size(), 5u);
    EXPECT_EQ(counter()->maxJumpCount, 5);
    ASSERT_NE(target(0).getComponent<JumpCounter>(), nullptr) << "the jump counter reports here";
    EXPECT_TRUE(floe(1).activeSelf()) << "every floe stands";
    EXPECT_FALSE(target(1).activeSelf()) << "but one target shows";

    const engine::Vec3 top = target(0).transform().position();
    unicorn().transform().setPosition(floe(0).transform().position() + engine::Vec3(4.f, 0.f, 0.f));
    // Looks at the target at the unicorn's own height, which keeps it level instead of tilting it
    // up towards the top.
    unicorn().transform().lookAt({top.x, unicorn().transform().position().y, top.z});
    step(3);
    runAhead(1.5);
    EXPECT_EQ(counter()->JumpsCount, 0) << "pressed against its side";
    // Confirms that the unicorn stayed at least half a metre below the target, so the zero count
    // comes from a real push against the side.
    EXPECT_LT(unicorn().transform().position().y, top.y - 0.5f);

    const int bits = energyBits();
    const int gems = GameConstants::getGems();
    // Dropped from one metre above, so it falls onto the target and lands.
    unicorn().transform().setPosition(top + engine::Vec3(0.f, 1.f, 0.f));
    stepSeconds(1.0);
    EXPECT_EQ(counter()->JumpsCount, 1) << "landed on it";
    EXPECT_EQ(energyBits(), bits - 1);
    EXPECT_EQ(GameConstants::getGems(), gems + 1);
    EXPECT_TRUE(target(1).activeSelf()) << "the next target shows";
    // The same drop again; a target that could be used twice would bring the count to 2.
    unicorn().transform().setPosition(top + engine::Vec3(0.f, 1.f, 0.f));
    stepSeconds(1.0);
    EXPECT_EQ(counter()->JumpsCount, 1) << "a target counts once";
}

TEST_F(JumpTargetsActTest, TheBotJumpsOntoEveryTarget) {
    startAct(2, 4);
    const auto used = botPlays();
    EXPECT_TRUE(has(used, "jump targets"));
    EXPECT_FALSE(has(used, "walk"));
    EXPECT_EQ(counter()->JumpsCount, 5);
}

TEST_F(JumpTargetsActTest, TheActSpeaksEveryLanguage) {
    expectTranslated({"Objective24", "StoryLine224", "JumpTargetsHint", "JumpTargetsWon"});
}

}  // namespace
}  // namespace starmane::testing
