// The swipe shooting: swipes kick a ball at five targets; five hits win the act.
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/swipe_shoot/BallShootCode.h"
#include "game/activities/swipe_shoot/RewardHit.h"
#include "game/activities/swipe_shoot/SwipeScreen.h"
#include "game/activities/swipe_shoot/SwipeShootNames.h"
#include "game/state/GameConstants.h"
#include "tests/activities/CollectActFixture.h"

#include <cmath>

namespace starmane::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

struct KickCase {
    Vec2 direction;
    float seconds;
    Vec3 impulse;
};

TEST(KickImpulseTest, QuickerSwipesPushHarderTheLengthUpLiftsAndTheSlantTurns) {
    const Vec3 forces{2.f, 0.05f, 3.f};
    const KickCase cases[] = {
        // Straight up (the press below the release: y up, so press minus release is negative).
        {{0.f, -200.f}, 0.25f, {0.f, 10.f, 12.f}},
        {{0.f, -200.f}, 0.5f, {0.f, 10.f, 6.f}},
        // Slanted to the right: the kick goes right by the slant's share.
        {{-120.f, -160.f}, 0.2f, {0.6f * 2.f / 0.2f, 8.f, 15.f}},
        {{120.f, -160.f}, 0.2f, {-0.6f * 2.f / 0.2f, 8.f, 15.f}},
        // A release in the press's own frame kicks as hard as the shortest swipe, not forever.
        {{0.f, -100.f}, 0.f, {0.f, 5.f, 3.f * 60.f}},
        // A tap that went nowhere: no slant, no lift, no division by its zero length.
        {{0.f, 0.f}, 0.f, {0.f, 0.f, 3.f * 60.f}},
    };
    for (const KickCase& c : cases) {
        const Vec3 kick = kickImpulse(c.direction, c.seconds, forces);
        EXPECT_TRUE(std::isfinite(kick.x) && std::isfinite(kick.y) && std::isfinite(kick.z));
        EXPECT_NEAR(kick.x, c.impulse.x, 1e-3f) << c.direction.x << " " << c.seconds;
        EXPECT_NEAR(kick.y, c.impulse.y, 1e-3f) << c.direction.y;
        EXPECT_NEAR(kick.z, c.impulse.z, 1e-2f) << c.seconds;
    }
}

class SwipeShootActTest : public CollectActFixture {
  protected:
    BallShootCode& game() const {
        return *hub->CurrentAct->getComponentInChildren<BallShootCode>();
    }
    SwipeScreen& screen() const { return *game().swipeScreen; }
    engine::SceneObject& ball() const { return *game().Ball; }
    std::vector<RewardHit*> targets() const {
        return hub->CurrentAct->getComponentsInChildren<RewardHit>(true);
    }
    // A finger pressed on the swipe area's middle, moved by `drag` reference units (y up) and
    // lifted `frames` frames later.
    void swipe(Vec2 drag, int frames) {
        auto& input = engine::Input::install(engine());
        const auto* rect = screen().object().getComponent<engine::ui::RectTransform>();
        const Vec2 from = rect->screenRect().center();
        const Vec2 to = from + Vec2(drag.x, -drag.y) * rect->pixelScale();
        input.pointerDown(engine::pointer::firstScripted, from);
        step(frames);
        input.pointerMove(engine::pointer::firstScripted, to);
        input.pointerUp(engine::pointer::firstScripted, to);
        step();
    }
    bool hintShown() const { return screen().swipetut && screen().swipetut->activeInHierarchy(); }
};

TEST_F(SwipeShootActTest, AMissCostsOnlyThePressAndTheBallComesBackToItsSpot) {
    startAct(2, 5);
    ASSERT_EQ(targets().size(), 5u);
    EXPECT_EQ(game().TargetHits, 5);
    // The act's content moved away after the start: the ball comes back to its spot in the
    // world, not to that pose taken as a place under its parent.
    hub->CurrentAct->transform().setPosition(hub->CurrentAct->transform().position() +
                                             Vec3(0.f, 0.f, 0.5f));
    step();
    const Vec3 home = game().BallPosition->transform().position();
    const int bits = energyBits();
    swipe({0.f, -150.f}, 20);  // down into the ground
    EXPECT_TRUE(screen().shootLock) << "a shot is under way";
    EXPECT_EQ(energyBits(), bits - 1);
    swipe({0.f, 200.f}, 10);
    EXPECT_EQ(energyBits(), bits - 1) << "no second press while the shot is under way";
    stepSeconds(screen().syncTime + game().NextShootTime + 0.2);
    EXPECT_FALSE(screen().shootLock) << "ready for the next shot";
    EXPECT_EQ(game().hits(), 0);
    EXPECT_NEAR(glm::distance(ball().transform().position(), home), 0.f, 1e-3f);
    EXPECT_TRUE(ball().getComponent<engine::RigidBody>()->isKinematic());
    EXPECT_FALSE(ball().transform().child(0).object().activeSelf()) << "the trail goes";
    EXPECT_EQ(energyBits(), bits - 1) << "the miss cost only its press";
}

TEST_F(SwipeShootActTest, TheLastHitWinsWhenItsShotEndsNotAtOnce) {
    startAct(2, 5);
    // Four down already; the fifth shot hits the last target.
    for (std::size_t i = 0; i < 4; ++i) targets()[i]->collisionEnter(ball());
    EXPECT_EQ(game().hits(), 4);
    RewardHit& last = *targets()[4];
    swipe({0.f, 100.f}, 15);
    last.collisionEnter(ball());
    last.collisionEnter(ball());
    EXPECT_EQ(game().hits(), 5) << "a target counts once";
    EXPECT_FALSE(last.object().activeSelf());
    EXPECT_FALSE(hub->actWon()) << "the shot is still under way";
    stepSeconds(screen().syncTime + game().NextShootTime + 0.1);
    EXPECT_TRUE(hub->actWon());
    EXPECT_FLOAT_EQ(hub->objectiveFill, 1.f);
}

TEST_F(SwipeShootActTest, TheHintShowsAtEveryStartAndGoesAtTheFirstSwipe) {
    startAct(2, 5);
    EXPECT_TRUE(hintShown());
    EXPECT_EQ(GameConstants::getConstant("TouchSwipeTut"), 0);
    swipe({0.f, 150.f}, 15);
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(GameConstants::getConstant("TouchSwipeTut"), 1);

    // The act again, with the first swipe ever long done: the hint shows and goes again.
    startAct(2, 5);
    EXPECT_TRUE(hintShown());
    stepSeconds(0.5);
    swipe({0.f, 150.f}, 15);
    EXPECT_FALSE(hintShown()) << "a replay's hint goes too";
}

TEST_F(SwipeShootActTest, TheBotKicksTheBallIntoEveryTarget) {
    startAct(3, 6);
    const int bits = energyBits();
    const auto used = botPlays();
    EXPECT_TRUE(has(used, "swipe shooting"));
    EXPECT_FALSE(has(used, "walk"));
    EXPECT_EQ(game().hits(), 5);
    EXPECT_LE(bits - energyBits(), 8) << "a few misses at most";
}

TEST_F(SwipeShootActTest, TheBotAimsAgainAfterAMiss) {
    startAct(2, 5);
    // Air that slows the ball, which the bot's reckoning leaves out: its first kicks fall short.
    ball().getComponent<engine::RigidBody>()->setDrag(0.25f);
    const int bits = energyBits();
    const auto used = botPlays(120.0);
    EXPECT_TRUE(has(used, "swipe shooting"));
    EXPECT_EQ(game().hits(), 5);
    EXPECT_GT(bits - energyBits(), 5) << "it missed on the way";
}

TEST_F(SwipeShootActTest, TheActsSpeakEveryLanguage) {
    expectTranslated({"Objective25", "StoryLine125", "StoryLine225", "Objective36", "StoryLine136",
                      "StoryLine236", "SwipeShootHint", "SwipeShootWon"});
}

}  // namespace
}  // namespace starmane::testing
