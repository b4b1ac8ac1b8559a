// The throw games: an apple carried in the mouth into a basket, a swim ring thrown to a sheep.
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tap.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/throwing/BallLauncher.h"
#include "game/activities/throwing/CatchObject.h"
#include "game/activities/throwing/PicjInMouth.h"
#include "game/activities/throwing/SaveSheep.h"
#include "game/activities/throwing/ThrowMouthObject.h"
#include "game/activities/throwing/ThrowNames.h"
#include "game/activities/throwing/sheepsaved.h"
#include "game/activities/water/tubepick.h"
#include "game/unicorn/Stats.h"
#include "tests/activities/CollectActFixture.h"

#include <cmath>
#include <optional>

namespace starmane::testing {
namespace {

using engine::SceneObject;
using engine::Vec3;

// A throw to work out: h is the height of the peak above the launch, gravity is signed along y,
// and displacement runs from the launch to the target. The reachable and the refused cases share
// it.
struct ArcCase {
    float h;
    float gravity;
    Vec3 displacement;
};

TEST(LaunchArcTest, RisesToItsPeakAndComesDownOnTheTarget) {
    // Same height, h 25, g -18: up and down take sqrt(50 / 18) s each.
    const auto level = launchArc({12.f, 0.f, 0.f}, 25.f, -18.f);
    // An assertion that stops the test, because the optional is dereferenced right below.
    ASSERT_TRUE(level);
    EXPECT_NEAR(level->flightTime, 2.f * std::sqrt(50.f / 18.f), 1e-4f);
    // 50 / 18 is 2.78, its root 1.667 s, and twice that 3.33 s.
    EXPECT_NEAR(level->flightTime, 3.33f, 0.01f);

    // The targets lie level with the launch, below it, above it, and in the last case exactly at
    // the peak (5 and 5), where the ball arrives without falling at all.
    const ArcCase cases[] = {{25.f, -18.f, {12.f, 0.f, 0.f}},
                             {6.f, -18.f, {3.f, -1.1f, 8.f}},
                             {4.f, -9.81f, {-2.f, 3.5f, 6.f}},
                             {5.f, -18.f, {0.f, 5.f, 4.f}}};
    for (const ArcCase& c : cases) {
        const auto arc = launchArc(c.displacement, c.h, c.gravity);
        ASSERT_TRUE(arc) << c.h;
        const float t = arc->flightTime;
        const Vec3 g{0.f, c.gravity, 0.f};
        // The landing point is worked out again from the plain motion formula, so it does not lean
        // on how launchArc reached its velocity.
        const Vec3 landing = arc->velocity * t + 0.5f * g * t * t;
        EXPECT_NEAR(glm::distance(landing, c.displacement), 0.f, 1e-3f) << c.h;
        // The peak is where the upward speed has dropped to 0. For h 25 and gravity -18 the speed
        // is 30, the peak comes after 30 / 18 = 1.667 s, and the height there is 50 - 25 = 25.
        const float peakTime = -arc->velocity.y / c.gravity;
        EXPECT_NEAR(arc->velocity.y * peakTime + 0.5f * c.gravity * peakTime * peakTime, c.h,
                    1e-3f);
    }
}

TEST(LaunchArcTest, RefusesWhatNoArcReaches) {
    // In these cases the formula would divide by 0 or take the root of a negative number. The last
    // one holds a NaN, for which any ordering comparison is false, so a plain check for "too high"
    // would let it through.
    const ArcCase unreachable[] = {
        {3.f, -18.f, {0.f, 4.f, 2.f}},                                     // above the peak
        {25.f, 0.f, {10.f, 0.f, 0.f}},                                     // no gravity
        {25.f, 9.81f, {10.f, 0.f, 0.f}},  {0.f, -18.f, {10.f, 0.f, 0.f}},  // no rise
        {-2.f, -18.f, {10.f, -4.f, 0.f}}, {25.f, -18.f, {10.f, std::nanf(""), 0.f}}};
    for (const ArcCase& c : unreachable)
        EXPECT_FALSE(launchArc(c.displacement, c.h, c.gravity)) << c.h << " " << c.gravity;
}

class ThrowActTest : public CollectActFixture {
  protected:
    // Looks through inactive parts too, since the throwing spot is inactive until the apple is
    // taken. Without a current act the result is null.
    template <class T>
    T* piece() const {
        return hub->CurrentAct ? hub->CurrentAct->getComponentInChildren<T>(true) : nullptr;
    }
    // Moves the unicorn there in one jump and lets three frames pass for the contact to be
    // noticed.
    void walkInto(const SceneObject& target) {
        unicorn().transform().setPosition(target.transform().position());
        step(3);
    }
    // Null when the act has no context, the HUD part is not there or it holds no button;
    // throwButtonShown then reads this as not shown.
    engine::ui::Button* throwButton() const {
        auto* context = hub->CurrentAct->getComponentInChildren<ActivityContext>();
        SceneObject* part = context ? context->hudPart(throw_names::ThrowButton) : nullptr;
        return part ? part->getComponentInChildren<engine::ui::Button>() : nullptr;
    }
    bool throwButtonShown() const {
        const engine::ui::Button* button = throwButton();
        return button && button->object().activeInHierarchy();
    }
    void pressSpace() {
        auto& input = engine::Input::install(engine());
        // Press and release get a frame each, so the game sees the key go down and come up as two
        // separate changes.
        input.press(engine::Key::Space);
        step();
        input.release(engine::Key::Space);
        step();
    }
    // Steps until `done` holds, at most `seconds`; how long it took.
    template <class Done>
    double stepUntil(Done done, double seconds = 6.0) {
        double waited = 0.0;
        // When the time runs out the loop ends quietly and returns about `seconds`, so callers
        // check the condition itself afterwards.
        for (; waited < seconds && !done(); waited += 1.0 / 60.0) step();
        return waited;
    }
    // A free ball tagged `tag` dropped right onto `target`.
    void dropOnto(const SceneObject& target, const char* tag) {
        SceneObject& ball = scene().createObject("Stray");
        ball.setTag(tag);
        // From 1.5 above the target the fall takes about 0.55 s at a gravity of 9.81, well within
        // the second stepped below.
        ball.transform().setPosition(target.transform().position() + Vec3(0.f, 1.5f, 0.f));
        ball.addComponent<engine::RigidBody>();
        ball.addComponent<engine::SphereCollider>().radius = 0.2f;
        stepSeconds(1.0);
    }
    // The catch wins once, 1 s after it (plus the 0.3 s of the cheer), with a full bar.
    void expectOneWinAfterTheCatch() {
        // To be called at the moment of the catch, as the waits count from there: after 0.9 s
        // there is no win yet, after 1.2 s there is.
        EXPECT_FALSE(hub->actWon());
        stepSeconds(0.9);
        EXPECT_FALSE(hub->actWon()) << "the win waits a second";
        stepSeconds(0.3);
        EXPECT_TRUE(hub->actWon());
        EXPECT_EQ(hub->CurrentObjective, 3) << "taken, at the spot, caught";
        EXPECT_FLOAT_EQ(hub->objectiveFill, 1.f);
    }
};

TEST_F(ThrowActTest, TheAppleGoesInTheMouthThenToTheSpotThenArcsIntoTheBasket) {
    startAct(0, 5);
    auto* pick = piece<PicjInMouth>();
    auto* spot = piece<ThrowMouthObject>();
    auto* basket = piece<CatchObject>();
    ASSERT_TRUE(pick && spot && basket);
    EXPECT_FALSE(spot->object().activeSelf()) << "the throwing spot waits for the apple";
    SceneObject& apple = pick->object();
    const auto& mouth = unicorn().getComponent<Stats>()->Mounth;
    ASSERT_TRUE(mouth);

    // The base for the three costs below: the apple, the spot and the throw take one bit each.
    const int bits = energyBits();
    walkInto(apple);
    EXPECT_TRUE(apple.transform().isChildOf(mouth->transform())) << "carried in the mouth";
    EXPECT_TRUE(spot->object().activeSelf());
    EXPECT_EQ(energyBits(), bits - 1);
    EXPECT_EQ(hub->CurrentObjective, 1);

    walkInto(spot->object());
    EXPECT_TRUE(throwButtonShown());
    EXPECT_EQ(hub->CurrentObjective, 2);
    EXPECT_EQ(energyBits(), bits - 2);
    ASSERT_TRUE(engine::ui::tapObject(throwButton()->object()));
    step();
    EXPECT_EQ(energyBits(), bits - 3) << "the throw costs a bit";
    EXPECT_FALSE(throwButtonShown()) << "one throw per arming";
    // The throw sets the world's gravity to the value its arc was worked out with; under another
    // gravity the apple would miss the basket.
    EXPECT_FLOAT_EQ(engine().service<engine::Physics>()->gravity().y, -18.f);

    const auto* launcher = spot->ballLauncher.get();
    // The flight time depends on the heights and not on the distance across, so a level target 1
    // away stands for the basket. The tolerance of 0.35 s leaves room for the real difference in
    // height.
    const float expected = launchArc({1.f, 0.f, 0.f}, launcher->h, launcher->gravity)->flightTime;
    const double flight = stepUntil([&] { return basket->caught; });
    EXPECT_TRUE(basket->caught);
    EXPECT_NEAR(flight, expected, 0.35) << "it flies the arc's time";
    EXPECT_TRUE(apple.transform().isChildOf(basket->transform())) << "it stays in the basket";
    expectOneWinAfterTheCatch();

    // The act is won by now, and the stray ball must not move the objective past 3.
    dropOnto(basket->object(), "ball");
    EXPECT_EQ(hub->CurrentObjective, 3) << "a second ball does nothing";
}

TEST_F(ThrowActTest, TheRingIsTakenThrownFromTheShoreByKeyAndLandsOnTheSheep) {
    startAct(1, 4);
    auto* ring = piece<tubepick>();
    auto* shore = piece<SaveSheep>();
    auto* sheep = piece<sheepsaved>();
    ASSERT_TRUE(ring && shore && sheep);
    const Stats& stats = *unicorn().getComponent<Stats>();

    // The shore is visited too early on purpose, to show that standing there does not arm the
    // throw without the ring.
    walkInto(shore->object());
    EXPECT_FALSE(throwButtonShown()) << "no spot, no throw, before the ring is taken";
    walkInto(ring->object());
    EXPECT_TRUE(stats.LifeGuard->activeSelf()) << "the unicorn wears the ring";
    EXPECT_TRUE(shore->object().activeSelf()) << "the shore spot shows";

    // A second visit, now with the ring, arms the throw.
    walkInto(shore->object());
    EXPECT_TRUE(throwButtonShown());
    EXPECT_FALSE(stats.LifeGuard->activeSelf()) << "the worn ring is the one to throw now";
    ASSERT_TRUE(shore->Lifeguard);
    EXPECT_TRUE(shore->Lifeguard->compareTag(throw_names::TubeTag));
    pressSpace();
    EXPECT_FALSE(throwButtonShown()) << "the space key throws too";

    stepUntil([&] { return sheep->saved; });
    EXPECT_TRUE(sheep->saved);
    EXPECT_LT(glm::distance(unicorn().transform().position(), shore->transform().position()), 1.f)
        << "the unicorn stayed on the shore, out of the water";
    ASSERT_TRUE(sheep->SheepTube);
    EXPECT_TRUE(sheep->SheepTube->activeSelf()) << "the sheep wears the ring";
    expectOneWinAfterTheCatch();

    dropOnto(sheep->object(), "tube");
    EXPECT_EQ(hub->CurrentObjective, 3) << "a second ring does nothing";
}

TEST_F(ThrowActTest, AThrowThatCannotReachIsRefusedAndCostsNothing) {
    startAct(0, 5);
    auto* spot = piece<ThrowMouthObject>();
    walkInto(piece<PicjInMouth>()->object());
    walkInto(spot->object());
    auto* basket = piece<CatchObject>();
    // Raised by 40, the basket lies above the peak of the arc, a case launchArc refuses.
    basket->transform().setPosition(basket->transform().position() + Vec3(0.f, 40.f, 0.f));
    const int bits = energyBits();
    const SceneObject& apple = *unicorn().getComponent<Stats>()->Mounth->transform().children()[0];
    // The throw is tried directly and then by the button, and after both the bits and the apple
    // must be as before.
    EXPECT_FALSE(spot->ballLauncher->Launch());
    ASSERT_TRUE(engine::ui::tapObject(throwButton()->object()));
    step(3);
    EXPECT_EQ(energyBits(), bits);
    // A kinematic body is not moved by gravity, so the apple stays where the mouth carries it
    // until a throw lets it go.
    EXPECT_TRUE(apple.getComponent<engine::RigidBody>()->isKinematic()) << "still in the mouth";
    EXPECT_TRUE(throwButtonShown()) << "the throw can still be made once it can reach";
}

TEST_F(ThrowActTest, TheBotCarriesTheAppleAndThrowsItIntoTheBasket) {
    // The bot plays another act than the one played by hand above, so both apple acts are covered.
    startAct(1, 6);
    const auto used = botPlays();
    EXPECT_TRUE(has(used, "throw"));
    EXPECT_FALSE(has(used, "walk"));
    EXPECT_TRUE(piece<CatchObject>()->caught);
}

TEST_F(ThrowActTest, TheBotTakesTheRingAndSavesTheSheep) {
    startAct(3, 4);
    const auto used = botPlays();
    EXPECT_TRUE(has(used, "throw"));
    EXPECT_FALSE(has(used, "walk"));
    EXPECT_TRUE(piece<sheepsaved>()->saved);
}

TEST_F(ThrowActTest, TheActsSpeakEveryLanguage) {
    expectTranslated({"Objective05", "StoryLine105", "StoryLine205", "Objective16", "StoryLine116",
                      "StoryLine216", "Objective14", "StoryLine114", "StoryLine214", "Objective34",
                      "StoryLine134", "StoryLine234", "ThrowButton", "ThrowHint", "MouthThrowHint",
                      "MouthThrowWon", "SheepRescueHint", "SheepRescueWon"});
}

}  // namespace
}  // namespace starmane::testing
