/*
 * Tests the easing curves alone, then the tweens that use them to drive transforms, plain values
 * and UI rectangles. The fixture installs the tween service into the test engine, so stepping the
 * engine advances the tweens; tests that need exact fractions call update themselves with chosen
 * deltas. Callbacks write to local variables, and the number of live tweens shows whether finished
 * or cancelled ones have gone. The last fixture adds a canvas with two icons under different
 * parents, to check movement in screen space.
 */
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace starmane::testing {
namespace {

using engine::Vec3;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tweens;

TEST(Easing, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The In and Out forms mirror each other: Out(t) = 1 - In(1 - t), so InQuad 0.25 at one half
    // pairs with OutQuad 0.75. InOutQuad at 0.25 is 2 × 0.0625 = 0.125. The Expo entries at 0 and
    // 1 pin the ends to exact values, where the bare power 2^(10t - 10) would leave about 0.001 at
    // t = 0. Back and Elastic leave the 0 to 1 range on purpose, so callers must cope with values
    // outside it.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.f - std::cos(3.14159265f / 4.f)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InExpo, 0.f, 0.f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutExpo, 1.f, 1.f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutElastic, 1.f, 1.f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutBounce, 1.f, 1.f},
        {Ease::InQuad, 1.7f, 1.f},  // progress is clamped
        {Ease::OutQuad, -2.f, 0.f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::tween::evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number from 0 to InOutBounce, so an ease added after that one is not
    // covered until this bound changes.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(engine::tween::evaluate(ease, 0.f), 0.f, 1e-5f) << e;
        EXPECT_NEAR(engine::tween::evaluate(ease, 1.f), 1.f, 1e-5f) << e;
    }
    EXPECT_EQ(engine::tween::easeFromName("outBounce"), Ease::OutBounce);
    // An unknown name gives an empty result rather than a default ease.
    EXPECT_FALSE(engine::tween::easeFromName("sideways"));
}

class TweenTest : public SceneTest {
  protected:
    TweenTest() : tweens_(Tweens::install(engine())) {}
    Tweens& tweens() { return tweens_; }
    engine::SceneObject& makeObject(const char* name = "Target") {
        return scene().createObject(name);
    }

  private:
    Tweens& tweens_;
};

TEST_F(TweenTest, MoveWaitsForItsDelayThenReachesTheTargetAndCompletesOnce) {
    auto& gem = makeObject();
    gem.transform().setPosition({0, 0, 0});
    int completed = 0;
    tweens().move(gem, {10, 0, 0}, 1.f).delay(0.5f).onComplete([&] { ++completed; });
    // The whole run is 0.5 s of delay plus 1 s of movement. At 0.5 s the gem is about to start,
    // and at 1.0 s it is halfway, at 5. The tolerance of 0.2 allows 0.02 s of frame error at 10
    // units per second.
    stepSeconds(0.5);
    EXPECT_NEAR(gem.transform().position().x, 0.f, 0.2f);
    stepSeconds(0.5);
    EXPECT_NEAR(gem.transform().position().x, 5.f, 0.2f);
    // Now at 1.6 s, past the end at 1.5, so the position must be exactly the target and not the
    // last interpolated value.
    stepSeconds(0.6);
    EXPECT_EQ(gem.transform().position(), Vec3(10, 0, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, StartsFromTheValueAtStartNotAtCreation) {
    auto& gem = makeObject();
    tweens().moveLocal(gem, {0, 4, 0}, 1.f).delay(0.2f);
    gem.transform().setLocalPosition({0, 2, 0});  // moved during the delay
    // Halfway from 2 to 4 is 3. Had the start been read at creation, it would be halfway from 0 to
    // 4, which is 2.
    stepSeconds(0.2 + 0.5);
    EXPECT_NEAR(gem.transform().localPosition().y, 3.f, 0.1f);
}

TEST_F(TweenTest, PingPongLoopsRunBackAndRestartLoopsJumpBack) {
    // Starting at -1, outside the tweened range, shows that the setter really ran.
    float pingPong = -1.f;
    float restart = -1.f;
    tweens().value(0.f, 1.f, 1.f, [&](float v) { pingPong = v; }).loops(3, LoopType::PingPong);
    // A loop count of 0 means endless.
    tweens().value(0.f, 1.f, 1.f, [&](float v) { restart = v; }).loops(0);
    tweens().update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(pingPong, 0.25f);
    // In the second cycle ping-pong runs backwards, so 0.25 into it gives 1 - 0.25 = 0.75, while
    // the restarting tween gives 0.25.
    tweens().update(1.f, 1.f);  // 1.25: on the way back
    EXPECT_FLOAT_EQ(pingPong, 0.75f);
    EXPECT_FLOAT_EQ(restart, 0.25f);
    tweens().update(0.5f, 0.5f);  // 1.75
    EXPECT_FLOAT_EQ(pingPong, 0.25f);
    EXPECT_FLOAT_EQ(restart, 0.75f);
    // The total is 3.75. The third ping-pong cycle runs forwards, so the tween must finish on 1
    // even though the step went 0.75 beyond its end.
    tweens().update(2.f, 2.f);  // past three cycles: there, back, there
    EXPECT_FLOAT_EQ(pingPong, 1.f);
    EXPECT_EQ(tweens().count(), 1u);  // the endless one goes on
}

TEST_F(TweenTest, GameTimeTweensFreezeAtTimeScaleZeroRealTimeOnesDoNot) {
    float game = 0.f;
    float real = 0.f;
    tweens().value(0.f, 1.f, 1.f, [&](float v) { game = v; });
    tweens().value(0.f, 1.f, 1.f, [&](float v) { real = v; }).realTime();
    time().setTimeScale(0.f);
    // The step still carries 0.5 s of real time while the scaled time is zero.
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(game, 0.f);
    EXPECT_NEAR(real, 0.5f, 0.02f);
}

TEST_F(TweenTest, CancelByIdOrTargetStopsWithoutCompleting) {
    auto& a = makeObject("A");
    auto& b = makeObject("B");
    int completed = 0;
    auto first = tweens().scale(a, {2, 2, 2}, 1.f).onComplete([&] { ++completed; });
    tweens().rotate(a, engine::fromEulerDegrees({0, 90, 0}), 1.f).onComplete([&] { ++completed; });
    auto other = tweens().move(b, {1, 1, 1}, 1.f).onComplete([&] { ++completed; });
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(tweens().isTweening(a));
    // Cancelling through the handle ends just the scale tween; the rotation on the same object
    // goes on until the cancel by target below.
    first.cancel();
    EXPECT_FALSE(first.running());
    first.ease(Ease::InQuad);  // a finished tween ignores settings
    tweens().cancel(a);
    EXPECT_FALSE(tweens().isTweening(a));
    EXPECT_TRUE(other.running());
    stepSeconds(1.5);
    // The single completion comes from the tween on b, which shows that cancelling a left other
    // targets alone.
    EXPECT_EQ(completed, 1);
    // Both tweens on a were cancelled before any update, so the scale was not touched.
    EXPECT_EQ(a.transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, DestroyingTheTargetMidTweenEndsItSilently) {
    auto& coin = makeObject("Coin");
    auto& owner = makeObject("Owner");
    int completed = 0;
    int updates = 0;
    tweens().move(coin, {5, 0, 0}, 1.f).onComplete([&] { ++completed; });
    // A value tween has no object of its own. The owner's handle ties its life to that object, so
    // the setter stops being called once the owner is destroyed.
    tweens().value(
        0.f, 1.f, 1.f, [&](float) { ++updates; }, owner.handle());
    stepSeconds(0.3);
    // Taken before the destruction, so a single later call of the setter would show up as a
    // difference.
    const int updatesBefore = updates;
    scene().destroy(coin);
    scene().destroy(owner);
    stepSeconds(1.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartAndCancelTweens) {
    auto& gem = makeObject();
    std::vector<std::string> events;
    tweens().moveLocal(gem, {1, 0, 0}, 0.2f).onComplete([&] {
        events.push_back("first");
        // Starts a tween from inside a completion callback, while the service is in its update.
        // The new one begins at (1, 0, 0), where the first ended, and is done by about 0.4 s of
        // the 0.6 stepped.
        tweens().moveLocal(gem, {1, 1, 0}, 0.2f).onComplete([&] { events.push_back("second"); });
    });
    auto endless = tweens().value(0.f, 1.f, 0.1f, [](float) {}).loops(0);
    // Ends at about 0.05 s and cancels another live tween from its callback, so an update has to
    // tolerate its tweens changing under it.
    tweens().value(0.f, 1.f, 0.05f, [](float) {}).onComplete([&] { endless.cancel(); });
    stepSeconds(0.6);
    EXPECT_THAT(events, ::testing::ElementsAre("first", "second"));
    EXPECT_EQ(gem.transform().localPosition(), Vec3(1, 1, 0));
    EXPECT_FALSE(endless.running());
}

TEST_F(TweenTest, ColourAndAnchoredPositionTweens) {
    auto& panel = makeObject("Panel");
    auto& rect = panel.addComponent<engine::ui::RectTransform>();
    engine::Color tint{0.f};
    tweens().anchoredPosition(rect, {100, -50}, 1.f).ease(Ease::OutQuad);
    tweens().value(engine::Color(0, 0, 0, 1), engine::Color(1, 0.5f, 0, 0), 1.f,
                   [&](const engine::Color& c) { tint = c; });
    // OutQuad at one half is 0.75, giving 75 and -37.5 for the position. The colour tween sets no
    // ease and runs linearly: green reaches 0.25, and alpha falls from 1 to 0.5.
    tweens().update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 75.f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -37.5f);
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    EXPECT_FLOAT_EQ(tint.g, 0.25f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
}

}  // namespace
}  // namespace starmane::testing

namespace starmane::testing {
namespace {

// Puts a gem icon in a corner header and a coin in a centred panel, so that their anchored
// positions are measured from different parents and can't be compared directly.
class ScreenFlightTest : public TweenTest {
  protected:
    ScreenFlightTest() : ui_(engine::ui::UiSystem::install(engine())) {
        ui_.setScreenSize({2560.f, 1440.f});  // twice the reference: 2 pixels per unit
        auto& canvas = engine::ui::widgets::canvas(scene(), "Canvas");
        auto& header =
            engine::ui::widgets::rect(canvas, "Header", {{0.f, 0.f}, {400, 100}, {200, 50}});
        gemIcon_ = &engine::ui::widgets::image(header, "GemIcon", {{1.f, 0.5f}, {40, 40}, {-30, 0}})
                        .object();
        auto& panel = engine::ui::widgets::rect(canvas, "Panel", {{0.5f, 0.5f}, {600, 400}, {}});
        coin_ = &engine::ui::widgets::image(panel, "Coin", {{0.5f, 0.5f}, {30, 30}, {}}).object();
        // Lays out the canvas once, so that the screen positions the tests read first are already
        // worked out.
        step();
    }
    // Dereferences the lookup directly, so the object must have a RectTransform.
    engine::ui::RectTransform& rect(engine::SceneObject& object) {
        return *object.getComponent<engine::ui::RectTransform>();
    }
    engine::ui::UiSystem& ui_;
    engine::SceneObject* gemIcon_ = nullptr;
    engine::SceneObject* coin_ = nullptr;
};

TEST_F(ScreenFlightTest, IconsFlyToAWidgetOfAnotherParentAndLandOnIt) {
    const engine::Vec2 start = rect(*coin_).screenPosition();
    EXPECT_EQ(start, engine::Vec2(1280, 720));
    const engine::Vec2 target = rect(*gemIcon_).screenPosition();
    EXPECT_EQ(target, engine::Vec2(740, 100));  // (400 - 30, 50) units at 2 px per unit
    // Both ends are taken in screen pixels, so halfway the coin is at (1010, 410), even though the
    // value being changed is an anchored position under its own parent.
    tweens().moveOnScreen(rect(*coin_), rect(*gemIcon_), 1.f);
    tweens().update(0.5f, 0.5f);
    EXPECT_EQ(rect(*coin_).screenPosition(), (start + target) * 0.5f);
    tweens().update(0.5f, 0.5f);
    ui_.layout();  // the new anchored position holds through a layout pass
    EXPECT_EQ(rect(*coin_).screenPosition(), target);
}

TEST_F(ScreenFlightTest, AFlightEndsWhenItsDestinationGoes) {
    int completed = 0;
    tweens().moveOnScreen(rect(*coin_), rect(*gemIcon_), 1.f).onComplete([&] { ++completed; });
    // A second flight of the same coin with a fixed end point. Its 5 s delay outlasts the 1.5 s
    // stepped, so it must still be counted at the end.
    tweens().moveOnScreen(rect(*coin_), engine::Vec2(0, 0), 1.f).delay(5.f);
    scene().destroy(*gemIcon_);
    stepSeconds(1.5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens().count(), 1u);  // the one to a fixed point still waits
}

}  // namespace
}  // namespace starmane::testing
