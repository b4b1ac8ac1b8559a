// The spider den's shields: lying on the way, each raises the unicorn's own shield.
#include "game/activities/collect/GetShield.h"
#include "game/unicorn/Stats.h"
#include "tests/activities/CollectActFixture.h"

namespace starmane::testing {
namespace {

class ShieldsTest : public CollectActFixture {};

// The unicorn's own shield starts inactive and is active after the walk, while the shield on the
// way is gone.
TEST_F(ShieldsTest, TheUnicornWalkingIntoAShieldShinesInItsOwn) {
    startAct(3, 9);
    const auto shields = hub->CurrentAct->getComponentsInChildren<GetShield>();
    ASSERT_EQ(shields.size(), 2u);
    const auto* stats = unicorn().getComponent<Stats>();
    ASSERT_TRUE(stats->PlayerShield) << "the unicorn carries a shield to raise";
    EXPECT_FALSE(stats->PlayerShield->activeSelf());
    // The handle outlives the shield it points to, so it can be tested for false once the shield
    // has been taken away.
    const auto taken = shields.front()->object().handle();
    unicorn().transform().setPosition(shields.front()->transform().position());
    step(3);
    EXPECT_TRUE(stats->PlayerShield->activeSelf());
    EXPECT_FALSE(taken);
}

}  // namespace
}  // namespace starmane::testing
