// The surf rides as they are played: the unicorn rides a board down a river along the trail,
// jumps the fences, and each course point is a step of the objective.
#include "engine/animation/Animator.h"
#include "engine/effects/Debris.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/activities/surf/SurfBoard.h"
#include "game/activities/surf/SurfRotate.h"
#include "game/activities/surf/surfHitFence.h"
#include "game/activities/surf/surfjump.h"
#include "game/state/GameConstants.h"
#include "tests/activities/ChaseActFixture.h"

#include <algorithm>

namespace starmane::testing {
namespace {

class SurfActTest : public ChaseActFixture {
  protected:
    // The board and its lift come with the act, and the result is dereferenced unchecked, so
    // start() must run before these helpers.
    SurfBoard& board() { return *find<SurfBoard>(); }
    surfjump& lift() { return *find<surfjump>(); }
    // The local height leaves out the slope of the river, so it changes with the jump and not with
    // the ride.
    float height() { return lift().transform().localPosition().y; }
    // Rides until the act is won (or time runs out); the fences crashed into.
    int rideWithoutJumping(double seconds) {
        int crashes = 0;
        for (double t = 0.0; t < seconds && !hub->actWon(); t += 1.0 / 60.0) {
            // The state before the step is kept so that a crash counts at the change from riding
            // to halted. A halt of three seconds covers about 180 frames and would otherwise count
            // 180 times.
            const bool halted = board().halted();
            step();
            if (!halted && board().halted()) ++crashes;
        }
        return crashes;
    }
};

TEST_F(SurfActTest, TheUnicornRidesTheBoardAndEachPointIsAStepOfTheObjective) {
    start(1, 3);
    EXPECT_EQ(hub->currentPlayer->transform().parent(), &lift().transform())
        << "the unicorn stands on the board's lifting part";
    EXPECT_FALSE(hub->HUD->AllControls->activeSelf()) << "only the jump button is left";
    EXPECT_TRUE(hub->HUD->ObjectiveBG->activeSelf());
    EXPECT_FLOAT_EQ(board().agent->speed, 13.f);
    const engine::Animator* deck = lift().SurfBoardAnimator.get();
    ASSERT_NE(deck, nullptr);
    EXPECT_GE(deck->controller->stateIndex("SurfRise"), 0) << "the board has its rise";
    // Read after the start, so the difference below holds just the cost of the fences.
    const int bits = energyBits();
    // Counted before the ride, because crashed fences leave the scene and the count afterwards is
    // 0.
    const int fences = static_cast<int>(scene().findComponents<surfHitFence>().size());
    EXPECT_EQ(rideWithoutJumping(60.0), fences) << "each fence once";
    EXPECT_TRUE(hub->actWon()) << "a ride cannot be lost";
    EXPECT_EQ(energyBits(), bits - fences);
    EXPECT_EQ(scene().findComponents<surfHitFence>().size(), 0u) << "a crashed fence is gone";
    EXPECT_EQ(hub->CurrentObjective, static_cast<int>(board().paths.size()));
    EXPECT_TRUE(board().stop);
}

TEST_F(SurfActTest, ACrashHaltsTheBoardForThreeSecondsThenItRidesOnAtThirteen) {
    start(1, 3);
    // Half a second of riding first, so the halt is seen on a board that is under way.
    stepSeconds(0.5);
    const int bits = energyBits();
    surfHitFence& fence = *find<surfHitFence>();
    // The crash is raised by hand, so its moment is known exactly and the waits below can be
    // measured from it.
    fence.triggerEnter(*hub->currentPlayer);
    EXPECT_EQ(energyBits(), bits - 1);
    EXPECT_FALSE(fence.object().activeSelf());
    EXPECT_GT(engine::liveDebris(scene()), 5) << "it breaks into planks";
    EXPECT_FLOAT_EQ(board().agent->speed, 0.f);
    // The two waits close in on the three seconds: at 2.9 s the board still stands, at 3.1 s it
    // rides again.
    stepSeconds(2.9);
    EXPECT_FLOAT_EQ(board().agent->speed, 0.f);
    stepSeconds(0.2);
    EXPECT_FLOAT_EQ(board().agent->speed, 13.f);
    EXPECT_EQ(engine::liveDebris(scene()), 0) << "and the planks are gone";
}

TEST_F(SurfActTest, AJumpRisesToItsTopAndFallsBelowZeroAndARequestOnTheWayDownIsIgnored) {
    start(1, 3);
    ASSERT_EQ(store().getInt("TouchSurfTut"), 0);
    lift().jumpstarter();
    float top = 0.f;
    // The loop runs on while the board has not yet risen (top is 0) or is still within 0.5 of its
    // highest point. With a top of 3.0 it would end at the first height of 2.5 or less, so the
    // board is surely falling. The 120 frames, two seconds, end it if no jump comes.
    for (int frame = 0; frame < 120 && (top == 0.f || height() > top - 0.5f); ++frame) {
        step();
        top = std::max(top, height());
    }
    // The rise goes frame by frame, so the highest point may pass yMax a little, but by less than
    // 0.2.
    EXPECT_GE(top, lift().yMax);
    EXPECT_LT(top, lift().yMax + 0.2f) << "a straight rise to the top";
    EXPECT_EQ(store().getInt("TouchSurfTut"), 1) << "the first jump";
    lift().jumpstarter();  // on the way down
    for (int frame = 0; frame < 120 && lift().airborne(); ++frame) step();
    EXPECT_LT(height(), 0.f) << "it lands just below where it started";
    EXPECT_GT(height(), -0.2f);
    // Ten more frames give a request that had been kept the time to start a second jump, which
    // would show as airborne.
    step(10);
    EXPECT_FALSE(lift().airborne()) << "the request made coming down was not kept";
    EXPECT_LT(height(), 0.f);
}

TEST_F(SurfActTest, TheBoardsAlignmentLeavesItAsItIsWhenARayHitsNothing) {
    start(1, 3);
    engine::SceneObject& sky = scene().createObject("HighBoard");
    // At a height of 500 nothing of the act is near enough for the rays to hit.
    sky.transform().setPosition({0.f, 500.f, 0.f});
    sky.transform().setEulerAngles({10.f, 30.f, 5.f});
    const engine::Quat before = sky.transform().rotation();
    auto& align = sky.addComponent<SurfRotate>();
    step(2);
    EXPECT_LT(engine::angleBetween(sky.transform().rotation(), before), 0.01f);
    EXPECT_FLOAT_EQ(align.upright.y, 1.f);

    engine::SceneObject& between = scene().createObject("BetweenWalls");
    between.transform().setPosition({0.f, 500.f, 0.f});
    between.transform().setEulerAngles({0.f, 0.f, 20.f});  // rolled over
    // One wall ahead and one behind, both 6 units away, give the rays something to hit on both
    // sides.
    for (const float z : {-6.f, 6.f}) {
        engine::SceneObject& wall = scene().createObject("Wall");
        wall.transform().setPosition({0.f, 500.f, z});
        wall.addComponent<engine::BoxCollider>().size = {4.f, 4.f, 1.f};
    }
    // Taken before the component turns the object, since upright is checked against the right side
    // it had at the start.
    const engine::Vec3 right = between.transform().right();
    auto& walls = between.addComponent<SurfRotate>();
    step(2);
    EXPECT_NEAR(glm::dot(between.transform().forward(), engine::Vec3(0.f, 0.f, 1.f)), 1.f, 1e-3f)
        << "from the hit behind to the hit in front";
    // A dot product of 0 means a right angle, and the 1 expected on the next line means the same
    // direction.
    EXPECT_NEAR(glm::dot(walls.upright, right), 0.f, 1e-3f) << "upright across its own right";
    EXPECT_NEAR(glm::dot(between.transform().up(), walls.upright), 1.f, 1e-3f);
}

TEST_F(SurfActTest, TheBotJumpsEveryFenceOnBothRides) {
    for (const auto& [episode, act] : {std::pair{1, 3}, std::pair{3, 3}}) {
        SCOPED_TRACE(::testing::Message() << episode << "/" << act);
        start(episode, act);
        // Read anew after each start, so the second ride is not measured against the bits of the
        // first.
        const int bits = energyBits();
        const auto used = botPlays(60.0);
        EXPECT_TRUE(has(used, "surf"));
        EXPECT_FALSE(has(used, "walk")) << "not won by the walk";
        EXPECT_EQ(energyBits(), bits) << "no fence was hit";
        EXPECT_EQ(store().getInt("TouchSurfTut"), 1);
    }
}

TEST_F(SurfActTest, TheRidesSpeakEveryLanguage) {
    expectTranslated({"Objective13", "StoryLine113", "StoryLine213", "Objective33", "StoryLine133",
                      "StoryLine233", "SurfHint", "SurfButton"});
}

}  // namespace
}  // namespace starmane::testing
