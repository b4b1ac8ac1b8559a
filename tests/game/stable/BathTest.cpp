// The bath's parts on a small scene of their own: the unicorn's wandering, the spray's contacts
// and the end, the hose's aim, and the opening card.
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/MenuManagerScript.h"
#include "game/stable/BathActivityManager.h"
#include "game/stable/BathCutsceneManager.h"
#include "game/stable/BathDestinationTriggers.h"
#include "game/stable/MoveTarget.h"
#include "game/stable/ParticleCollisionDetection.h"
#include "game/stable/SideActivityManager.h"
#include "game/state/GameConstants.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/StoreTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace starmane::testing {
namespace {

using States = PlayerBathStates;

// The bath unicorn's animator as the bath drives it: its two triggers and the blend.
std::shared_ptr<const engine::AnimatorController> bathParameters() {
    // The parameter names come from the manager's own constants, so this controller cannot drift
    // from what the bath sets. One state is enough, because the tests read parameters and never
    // the animation state.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addState("Idle");
    controller->addParameter(std::string(BathActivityManager::Walk.name),
                             engine::ParameterType::Trigger);
    controller->addParameter(std::string(BathActivityManager::PerformAction.name),
                             engine::ParameterType::Trigger);
    controller->addParameter(std::string(BathActivityManager::BlendAction.name),
                             engine::ParameterType::Float);
    return controller;
}

// Tests build a bath with makeBath, let arrive stand in for the physical contact at a wander
// point, and measure the states with secondsUntil on the game clock.
class BathTest : public StoreTest {
  protected:
    BathTest() {
        platform::installPhysics(engine());
        engine::ui::UiSystem::install(engine());
    }

    // A bath with its unicorn at the origin looking along -z, and wander points at `points`.
    BathActivityManager& makeBath(const std::vector<engine::Vec3>& points) {
        // The guard spans both the creation and the wiring, so the unicorn and the points are all
        // in place when its scope ends.
        engine::Scene::Construction building(scene());
        engine::SceneObject& unicorn = scene().createObject("Unicorn");
        unicorn.setTag("Player");
        // Facing -z puts any point on the +z axis exactly half a turn away, which the timing and
        // turning tests rely on.
        unicorn.transform().lookAt({0.f, 0.f, -1.f});
        unicorn.addComponent<engine::Animator>().controller = bathParameters();
        auto& bath = scene().createObject("Bath").addComponent<BathActivityManager>();
        bath.Unicorn = unicorn.handle();
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::SceneObject& point = scene().createObject("Point" + std::to_string(i));
            point.transform().setPosition(points[i]);
            point.addComponent<BathDestinationTriggers>();
            // Points start hidden, so one that shows later was switched on by the bath.
            point.setActive(false);
            bath.DestinationPoint.push_back(point.handle());
        }
        return bath;
    }

    // The unicorn walks into the point it is heading for.
    void arrive(BathActivityManager& bath) {
        engine::SceneObject* point = bath.destination();
        // A failing ASSERT returns from this helper only; the calling test goes on.
        ASSERT_NE(point, nullptr);
        // Calls the trigger directly with the unicorn as the one entering, so a test need not wait
        // for it to cover the distance.
        point->getComponent<BathDestinationTriggers>()->triggerEnter(*bath.Unicorn);
    }

    float blend(const BathActivityManager& bath) {
        return bath.Unicorn->getComponent<engine::Animator>()->getFloat(
            BathActivityManager::BlendAction.name);
    }

    // Seconds of game time until `done` holds (at most `limit`).
    template <class Done>
    double secondsUntil(Done done, double limit = 30.0) {
        // Time is counted in whole frames, so a result can be a frame long, hence the tolerances
        // in the callers. Running into the limit is not a failure here: the caller has to check
        // the state itself.
        const double from = time().time();
        while (!done() && time().time() - from < limit) step();
        return time().time() - from;
    }
};

TEST_F(BathTest, TheUnicornVisitsThePointsInListOrderFromTheSecondAndWraps) {
    BathActivityManager& bath = makeBath({{0.f, 0.f, 4.f}, {4.f, 0.f, 0.f}, {-4.f, 0.f, 0.f}});
    std::vector<int> visited;
    step();
    for (int visit = 0; visit < 4; ++visit) {
        secondsUntil([&] { return bath.State == States::WALK_TOWARDS_DESTINATION; });
        ASSERT_EQ(bath.State, States::WALK_TOWARDS_DESTINATION);
        visited.push_back(bath.PointNo);
        EXPECT_TRUE(bath.destination()->activeSelf()) << "the point heading for shows";
        arrive(bath);
        // Looked up by the recorded number, because destination() need not still mean this point
        // after the arrival.
        EXPECT_FALSE(bath.DestinationPoint[static_cast<std::size_t>(visited.back())]->activeSelf());
    }
    // The first walk goes to index 1, not 0. With three points the fourth visit is the one that
    // shows the order carrying on after the wrap.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(BathTest, TheStatesKeepTheirTimesOnTheVirtualClock) {
    // The second point lies straight behind the unicorn: a half turn to make.
    BathActivityManager& bath = makeBath({{0.f, 0.f, -3.f}, {0.f, 0.f, 5.f}});
    // The speed is in radians per second, as the turning test below measures, so at this rate half
    // a turn takes about 3.14 s. The time expected of the state is TurnSeconds.
    bath.speed = 1.f;
    step();
    ASSERT_EQ(bath.State, States::ROTATE_TOWARDS_DESTINATION);
    EXPECT_TRUE(bath.StartRotate);
    const double turning =
        secondsUntil([&] { return bath.State == States::WALK_TOWARDS_DESTINATION; });
    EXPECT_NEAR(turning, BathActivityManager::TurnSeconds, 0.05);
    EXPECT_FALSE(bath.StartRotate);
    // Walking, it looks straight at the point.
    const engine::Vec3 facing = bath.Unicorn->transform().forward();
    EXPECT_NEAR(facing.z, 1.f, 1e-3f);

    arrive(bath);
    EXPECT_EQ(bath.State, States::ACTION_ON_REACHING_DESTINATION);
    // Arriving changes the state at once but not the blend, which follows after BlendDelay.
    EXPECT_EQ(blend(bath), 0.f);
    const double blended = secondsUntil([&] { return blend(bath) > 0.f; });
    EXPECT_NEAR(blended, BathActivityManager::BlendDelay, 0.05);
    EXPECT_EQ(blend(bath), bath.ActionBlendValue);
    // The bath picks the action itself, so each of the three values has to be accepted.
    EXPECT_TRUE(bath.ActionBlendValue == 1.f || bath.ActionBlendValue == 2.f ||
                bath.ActionBlendValue == 3.f)
        << bath.ActionBlendValue;
    // This count starts when the blend was set, not at the arrival, so the stay at a point lasts
    // BlendDelay plus ActionSeconds.
    const double resting = secondsUntil([&] { return blend(bath) == 0.f; });
    EXPECT_NEAR(resting, BathActivityManager::ActionSeconds, 0.05) << "IDLE again";
    EXPECT_EQ(bath.State, States::ROTATE_TOWARDS_DESTINATION) << "and on to the next point";
}

TEST_F(BathTest, TheTurnIsAtMostItsSpeedPerSecond) {
    BathActivityManager& bath = makeBath({{0.f, 0.f, -3.f}, {0.f, 0.f, 5.f}});
    bath.speed = 1.f;
    step();
    stepSeconds(0.5);
    // From looking along -z towards +z: half a second turns it half a radian.
    const engine::Vec3 facing = bath.Unicorn->transform().forward();
    // After a turn by an angle a from -z, facing.z is -cos(a), so acos(-z) gives the angle back:
    // 0.5 rad leaves z near -0.878. The clamp keeps a rounding error just past 1 from making acos
    // return NaN.
    const float turned = std::acos(std::clamp(-facing.z, -1.f, 1.f));
    EXPECT_NEAR(turned, 0.5f, 0.05f);
}

TEST_F(BathTest, ABathWithoutPointsStandsStillAndSaysSo) {
    std::vector<std::string> errors;
    engine::log::setListener([&](engine::log::Level level, std::string_view message) {
        if (level == engine::log::Level::Error) errors.emplace_back(message);
    });
    BathActivityManager& bath = makeBath({});
    stepSeconds(2.0);
    // The listener refers to the local vector, so it is taken out before that goes out of scope.
    engine::log::setListener({});
    EXPECT_EQ(bath.State, States::OFF);
    EXPECT_EQ(bath.destination(), nullptr);
    // Exactly one entry after two seconds of frames: the error is logged once, not on every
    // update.
    EXPECT_EQ(errors, (std::vector<std::string>{"the bath has no wander points"}));
}

// The spray's contacts on the unicorn fill the bar to its end, which comes once however the
// float steps add up; what comes after changes nothing.
class BathEndTest : public BathTest {
  protected:
    BathEndTest() {
        auto& menus = scene().createObject("Menus").addComponent<MenuManagerScript>();
        menus.SelectedMiniActivity = MiniActivities::Watering_BathLevel;
        scene().createObject("SideActivity").addComponent<SideActivityManager>();
        // The event is static and outlasts the fixture whose this the handler captures, so the
        // subscription is kept as a member that shares the fixture's life.
        ended_ = SideActivityManager::activityEnded.subscribe([this](MiniActivities) { ++ends; });
    }

    // Borrowed pointers to the parts of one bath, valid as long as the scene keeps their objects.
    struct Hose {
        BathActivityManager* bath;
        MoveTarget* hose;
        ParticleCollisionDetection* spray;
        engine::ui::Image* bar;
    };
    // Wires the three links the end depends on: the spray fills the bar, the hose shows and hides
    // the spray, and the bath holds the hose so that its end can take the input away.
    Hose makeHose() {
        BathActivityManager& bath = makeBath({{0.f, 0.f, 0.f}, {0.f, 0.f, 5.f}});
        engine::Scene::Construction building(scene());
        engine::SceneObject& spray = scene().createObject("WaterPatricle");
        spray.addComponent<engine::ParticleSystem>();
        auto& washing = spray.addComponent<ParticleCollisionDetection>();
        auto& bar = scene().createObject("Bar").addComponent<engine::ui::Image>();
        // The bar has to start empty, since the contacts add to whatever fill it already has.
        bar.setFillAmount(0.f);
        washing.bar = engine::handleTo(bar);
        auto& hose = scene().createObject("Hose").addComponent<MoveTarget>();
        hose.WaterPatricle = spray.handle();
        bath.WaterNozelInputController = engine::handleTo(hose);
        return {&bath, &hose, &washing, &bar};
    }

    int ends = 0;

  private:
    engine::Subscription ended_;
};

TEST_F(BathEndTest, TheBathEndsOnceWhenTheBarIsFullAndNothingChangesAfter) {
    Hose at = makeHose();
    step();
    // Read beforehand, so the check below measures the growth and does not depend on where the
    // count started.
    const int tasks = GameConstants::getTaskConstant("BATH_UNICORN");
    engine::SceneObject& unicorn = *at.bath->Unicorn;
    engine::SceneObject& tub = scene().createObject("Tub");
    at.spray->OnParticleCollision(tub);
    EXPECT_EQ(at.bar->fillAmount(), 0.f) << "only the unicorn counts";
    int contacts = 0;
    // The cap stops a bar that never fills from hanging the test; the check on the count then
    // fails instead.
    while (!at.bath->FinishBathActivity && contacts < 1000) {
        at.spray->OnParticleCollision(unicorn);
        ++contacts;
    }
    // 500 steps of 0.002 need not add up to exactly 1.
    EXPECT_GE(contacts, 500);
    EXPECT_LE(contacts, 501);
    // The bar stops at exactly 1 whichever contact ended the bath. A sum just under 1 after 500
    // steps would otherwise go on to about 1.002.
    EXPECT_EQ(at.bar->fillAmount(), 1.f);
    // Late contacts and a direct call to FinishBath are two separate routes to a second end.
    // Neither may raise the event or the task count again.
    for (int more = 0; more < 20; ++more) at.spray->OnParticleCollision(unicorn);
    at.bath->FinishBath();
    step();
    EXPECT_EQ(ends, 1) << "one end of the side activity";
    EXPECT_EQ(GameConstants::getTaskConstant("BATH_UNICORN"), tasks + 1);
    EXPECT_EQ(at.bath->State, States::OFF);
    EXPECT_FALSE(at.hose->InputControls);
    // A press after the end hides the spray rather than showing it.
    at.hose->WaterPatricle->setActive(true);
    // The spray was switched on by hand just above, so finding it off shows that the press itself
    // hid it.
    at.hose->pointerDown({});
    EXPECT_FALSE(at.hose->spraying());
}

// The end stops whatever the unicorn was doing: a turn under way never leads to a walk.
TEST_F(BathEndTest, TheEndStopsTheUnicornInAnyState) {
    Hose at = makeHose();
    step();
    // Two arrivals take the unicorn to both points, so the turn interrupted below is one that
    // follows an action, not the first turn after the start.
    for (int visit = 0; visit < 2; ++visit) {
        secondsUntil([&] { return at.bath->State == States::WALK_TOWARDS_DESTINATION; });
        arrive(*at.bath);
    }
    // Resting after its action, then turning to the next point.
    secondsUntil([&] { return at.bath->State == States::ROTATE_TOWARDS_DESTINATION; });
    // The end has to fall in the middle of a turn; in another state the checks below would say
    // nothing about it.
    ASSERT_EQ(at.bath->State, States::ROTATE_TOWARDS_DESTINATION);
    at.bath->FinishBath();
    // Long enough for a whole turn and a whole action with a second to spare, so a timer still
    // running from either would have changed the state by now.
    stepSeconds(BathActivityManager::TurnSeconds + BathActivityManager::ActionSeconds + 1.0);
    EXPECT_EQ(at.bath->State, States::OFF);
    EXPECT_FALSE(at.bath->StartRotate);
}

TEST_F(BathEndTest, ABarAlmostFullEndsAtTheNextContact) {
    Hose at = makeHose();
    step();
    // 0.9991 plus one step of 0.002 is 1.0011, so a single contact passes the end.
    at.bar->setFillAmount(0.9991f);
    at.spray->OnParticleCollision(*at.bath->Unicorn);
    EXPECT_TRUE(at.bath->FinishBathActivity);
    // No frame runs between the contact and this check, so the end is announced within the contact
    // call itself.
    EXPECT_EQ(ends, 1);
}

TEST_F(BathEndTest, TheSprayRunsWhileTheFingerIsDown) {
    Hose at = makeHose();
    step();
    // The input is open after the first frame, yet the spray waits for a press.
    EXPECT_TRUE(at.hose->InputControls);
    EXPECT_FALSE(at.hose->spraying());
    at.hose->pointerDown({});
    EXPECT_TRUE(at.hose->spraying());
    at.hose->pointerUp({});
    EXPECT_FALSE(at.hose->spraying());
}

// The aim follows the finger's ray onto the surfaces of the mask, through anything else.
TEST_F(BathTest, TheAimFollowsThePointerRayOnTheMaskAndIgnoresOtherSurfaces) {
    constexpr int kAim = 12;
    constexpr int kOther = 3;
    // Held by pointer so that the construction scope can be closed in the middle of the test,
    // while the references to the objects made under it stay usable.
    auto building = std::make_unique<engine::Scene::Construction>(scene());
    engine::SceneObject& ground = scene().createObject("Ground");
    ground.setLayer(kAim);
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height the aim is
    // checked against.
    ground.transform().setPosition({0.f, -0.5f, 0.f});
    ground.addComponent<engine::BoxCollider>().size = {40.f, 1.f, 40.f};
    engine::SceneObject& crate = scene().createObject("Crate");
    crate.setLayer(kOther);
    crate.transform().setPosition({2.f, 1.f, 0.f});
    crate.addComponent<engine::BoxCollider>().size = engine::Vec3(2.f);
    engine::SceneObject& eye = scene().createObject("Camera");
    eye.transform().setPosition({0.f, 6.f, -10.f});
    eye.transform().lookAt({0.f, 0.f, 0.f});
    auto& camera = eye.addComponent<engine::render::Camera>();
    engine::SceneObject& target = scene().createObject("Target");
    auto& hose = scene().createObject("Hose").addComponent<MoveTarget>();
    hose.mainCamera = engine::handleTo(camera);
    // The mask has one bit per layer: bit 12 lets the ground in, and the crate's bit 3 is not set.
    hose.layerMask = 1u << kAim;
    hose.Target = target.handle();
    building.reset();
    stepSeconds(0.1);
    const engine::Vec2 screen = engine::ui::UiSystem::of(engine())->screenSize();
    // A point of the ground, and the top of the crate, which stands off the mask.
    const engine::Vec3 seen[] = {{-3.f, 0.f, 2.f}, {2.f, 2.f, 0.f}};
    // The camera at (0, 6, -10) sees the crate's top at (2, 2, 0) along (2, -4, 10). Carried on to
    // y = 0, that ray meets the ground at (3, 0, 5). The aim then differs from the point looked
    // at, which is why directions are compared and not positions.
    for (const engine::Vec3& looked : seen) {
        const auto point = camera.worldToScreen(looked, screen);
        ASSERT_TRUE(point);
        hose.pointerDown({engine::pointer::mouse, *point, *point, engine::Vec2(0.f)});
        // The aim is read a frame after the press, so the hose has had an update to move the
        // target.
        step();
        const engine::Vec3 aimed = target.transform().position();
        EXPECT_NEAR(aimed.y, 0.f, 1e-3f) << "on the ground, never on the crate";
        // Along the same ray from the camera as the point looked at.
        const engine::Vec3 along = glm::normalize(aimed - eye.transform().position());
        const engine::Vec3 wanted = glm::normalize(looked - eye.transform().position());
        // A dot product of 0.9999 allows an angle of about 0.8 degrees between the two directions.
        EXPECT_GT(glm::dot(along, wanted), 0.9999f);
        hose.pointerUp({});
    }
}

TEST_F(BathTest, TheOpeningShowsTheCardTheTextAndThenTheBath) {
    // Two lengths show that the hand-over follows Cutscenetime and is not a fixed time.
    for (const float seconds : {3.f, 5.f}) {
        SCOPED_TRACE(seconds);
        engine::SceneObject& card = scene().createObject("Card");
        engine::SceneObject& bath = scene().createObject("Bath");
        auto& story = card.addComponent<engine::ui::Text>();
        // The guard ends when the lambda returns, after all the fields are set, while the returned
        // reference stays usable for the checks.
        auto& opening = [&]() -> BathCutsceneManager& {
            engine::Scene::Construction building(scene());
            auto& made = scene().createObject("Opening").addComponent<BathCutsceneManager>();
            made.StartCutscene = card.handle();
            made.StartActivity = bath.handle();
            made.Cutscenetime = seconds;
            made.CutsceneStoryText = engine::handleTo(story);
            made.StoryText = "Muddy!";
            return made;
        }();
        step();
        EXPECT_TRUE(card.activeSelf());
        EXPECT_FALSE(bath.activeSelf());
        // Stops 0.05 s before the text is due; the next 0.1 s carries the clock 0.05 s past it.
        stepSeconds(BathCutsceneManager::TextDelay - 0.05);
        EXPECT_EQ(story.text, "");
        stepSeconds(0.1);
        EXPECT_EQ(story.text, "Muddy!");
        // The hand-over is due at TextDelay plus Cutscenetime. This stops 0.05 s short of it,
        // since 0.05 s after the text plus 3 - 0.1 s makes 2.95 s, and the 0.1 s below goes past
        // it.
        stepSeconds(seconds - 0.1);
        EXPECT_TRUE(card.activeSelf()) << "still the card just before the hand-over";
        EXPECT_FALSE(opening.finished());
        stepSeconds(0.1);
        EXPECT_FALSE(card.activeSelf());
        EXPECT_TRUE(bath.activeSelf());
        EXPECT_TRUE(opening.finished());
        // The finished opening is removed before the next round builds its own with a new card and
        // bath.
        scene().destroy(opening.object());
        step();
    }
}

}  // namespace
}  // namespace starmane::testing
