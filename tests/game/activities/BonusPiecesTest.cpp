// The bonus levels' pickups and the spider den's shields, touched by hand.
#include "engine/core/Scene.h"
#include "game/activities/collect/BonusPieces.h"
#include "game/activities/collect/GetShield.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/state/GameConstants.h"
#include "game/unicorn/RunTrack.h"
#include "game/unicorn/Stats.h"
#include "tests/support/StoreTest.h"

#include <limits>

namespace starmane::testing {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

TEST(GateResult, AddsTakesMultipliesAndDividesWithoutWrappingRound) {
    struct Case {
        maths operation;
        int gems, number, result;
    };
    // Results past the int range stop at its ends: 100000 * 100000 is 10,000,000,000, far above
    // 2,147,483,647, so it gives kMost. Dividing kLeast by -1 would be one more than kMost and is
    // undefined for a plain int division. Dividing by zero gives 0, and 3 - 5 stays at -2, because
    // refusing negative totals is left to the gate.
    for (const Case c :
         {Case{maths::plus, 10, 5, 15}, Case{maths::minus, 10, 4, 6}, Case{maths::minus, 3, 5, -2},
          Case{maths::multiply, 7, 3, 21}, Case{maths::divide, 10, 3, 3},
          Case{maths::divide, 10, 0, 0}, Case{maths::plus, kMost, 5, kMost},
          Case{maths::multiply, 100000, 100000, kMost}, Case{maths::multiply, kMost, -2, kLeast},
          Case{maths::divide, kLeast, -1, kMost}}) {
        EXPECT_EQ(gateResult(c.operation, c.gems, c.number), c.result)
            << static_cast<int>(c.operation) << " " << c.gems << " " << c.number;
    }
}

// Counts the calls a gate makes on its run, so a test can tell a lit feather from a dimmed one
// without any real display.
class RunLevel : public RunTrack {
  public:
    int texts = 0, lit = 0, dimmed = 0;
    bool feathers = true;
    void UpdateGemText() override { ++texts; }
    void ActiveFeather() override { ++lit; }
    void InActiveFeather() override { ++dimmed; }
    bool hasFeathers() const override { return feathers; }
};

class GemLevel : public engine::Component, public GemLevelTally {};

class BonusPiecesTest : public StoreTest {
  protected:
    BonusPiecesTest() {
        unicorn = &scene().createObject("Unicorn");
        unicorn->setTag("Player");
    }
    MathematicalGatesScript& gate(maths operation, int number) {
        engine::SceneObject& frame = scene().createObject("Gate");
        // The script sits on a child of the gate's frame, because a touched gate has to take its
        // parent away too.
        auto& made = scene().createObject("Sum", &frame).addComponent<MathematicalGatesScript>();
        made.SelectEquation = operation;
        made.Number = number;
        return made;
    }
    engine::SceneObject* unicorn = nullptr;
};

TEST_F(BonusPiecesTest, AGateChangesTheRunsGemsOnceAndGoesAndABelowZeroResultChangesNothing) {
    auto& run = scene().createObject("RunLevel").addComponent<RunLevel>();
    run.GemCount = 10;
    MathematicalGatesScript& plus = gate(maths::plus, 5);
    // Taken before the touch: a handle turns false once its object is destroyed, where a reference
    // would dangle.
    const auto frame = plus.object().parentObject()->handle();
    plus.triggerEnter(*unicorn);
    // Touches again before any step, while the gate still exists. Counting twice would give 20
    // instead of 15.
    plus.triggerEnter(*unicorn);
    EXPECT_EQ(run.GemCount, 15) << "once";
    EXPECT_EQ(run.lit, 1);
    EXPECT_EQ(run.texts, 1);
    stepSeconds(0.1);
    EXPECT_FALSE(frame) << "the whole gate goes";

    MathematicalGatesScript& minus = gate(maths::minus, 20);
    minus.triggerEnter(*unicorn);
    // 15 - 20 is -5. The gate keeps that result for itself while the run stays at 15, and the
    // feather is dimmed instead of lit.
    EXPECT_EQ(minus.calculations, -5);
    EXPECT_EQ(run.GemCount, 15) << "below zero: unchanged";
    EXPECT_EQ(run.dimmed, 1);

    run.feathers = false;
    gate(maths::multiply, 2).triggerEnter(*unicorn);
    EXPECT_EQ(run.GemCount, 30);
    EXPECT_EQ(run.lit, 1) << "no feather lit without feathers";
    gate(maths::divide, 0).triggerEnter(*unicorn);
    // 30 divided by 0 counts as 0, and zero is not below zero, so it is stored. The dimmed count
    // rises although the run has no feathers: only lighting depends on them.
    EXPECT_EQ(run.GemCount, 0);
    EXPECT_EQ(run.dimmed, 2);
}

TEST_F(BonusPiecesTest, AGemLevelGemCountsOnceWhileTheHeaderCatchesItAndGoesEitherWay) {
    auto& level = scene().createObject("GemLevel").addComponent<GemLevel>();
    // Saved gems are compared with this starting value, so the test doesn't depend on what the
    // store begins with.
    const int gems = GameConstants::getGems();
    auto& uncounted = scene().createObject("Gem").addComponent<GemCollection>();
    const auto first = uncounted.object().handle();
    uncounted.triggerEnter(*unicorn);
    step();
    EXPECT_FALSE(first) << "gone without the header";
    EXPECT_EQ(level.TotalGemsCollected, 0);
    EXPECT_EQ(GameConstants::getGems(), gems);

    scene().createObject("Header").addComponent<CoinsCollectFxHeader>();
    // Gives the new header a frame before the gem is touched.
    step();
    auto& gem = scene().createObject("Gem").addComponent<GemCollection>();
    gem.triggerEnter(*unicorn);
    // The second touch comes in the same frame, so the gem itself must remember that it was taken.
    // Both the level's tally and the saved gems rise by one.
    gem.triggerEnter(*unicorn);
    EXPECT_EQ(level.TotalGemsCollected, 1);
    EXPECT_EQ(GameConstants::getGems(), gems + 1);
}

TEST_F(BonusPiecesTest, AShieldRaisesTheUnicornsOwnShieldOnce) {
    auto& stats = unicorn->addComponent<Stats>();
    engine::SceneObject& bubble = scene().createObject("PlayerShield", unicorn);
    // Starts hidden, so finding it active later can only come from the shield.
    bubble.setActive(false);
    stats.PlayerShield = bubble.handle();
    auto& shield = scene().createObject("Shield").addComponent<GetShield>();
    const auto handle = shield.object().handle();
    // This object has no Player tag, so the touch must leave the shield untaken and ready for the
    // unicorn.
    shield.triggerEnter(scene().createObject("Ball"));
    EXPECT_FALSE(shield.taken());
    shield.triggerEnter(*unicorn);
    EXPECT_TRUE(bubble.activeSelf());
    step();
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace starmane::testing
