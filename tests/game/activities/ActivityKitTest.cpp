// A kind registered only here plays an act through its context, as every mini-game does.
#include "engine/core/Scene.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/level/GameManagerScript.h"
#include "game/state/GameConstants.h"
#include "tests/support/GamePlayTest.h"

namespace starmane::testing {
namespace {

// The one animation state that the fixture's kind declares, so the only one its context should
// agree to play.
constexpr engine::StateName kCheer{"For_the_buck"};
constexpr std::string_view kMeter = "FixtureMeter";

// Fills the objective bar over two seconds from the moment it begins, then wins.
class FixtureActivity : public engine::Component {
  public:
    float progress = 0.f;
    bool triedAnUndeclaredState = false;

    void started() override {
        // Dereferenced without a check: the fixture must sit under an object that has an activity
        // context, as the build function below arranges.
        ActivityContext& context = *ActivityContext::of(*this);
        context.begin();
        // The refusal is kept in a field because the test can look at it only after the act has
        // started.
        triedAnUndeclaredState = !context.playAnimation(engine::StateName("Cartwheel"));
    }
    void frame() override {
        ActivityContext& context = *ActivityContext::of(*this);
        // Stops progress and the win from being reported again on the frames after the win.
        if (context.won()) return;
        // Half a unit per second, so 1.0 is reached after two seconds. The last report can be
        // slightly above 1.
        progress += engine().time().delta() / 2.f;
        context.reportProgress(progress);
        if (progress < 1.f) return;
        context.playAnimation(kCheer);
        context.win("fixture won");
    }
};

class ActivityKitTest : public GamePlayTest {
  protected:
    // The fixture stands in for the walk that an act still plays.
    void registerFixture() {
        engine::ContentNames names{"walk", {}};
        names.add(kCheer);
        // Uses the name "walk" again, so the test depends on this later registration being the one
        // that a walk act builds.
        ActivityKinds::install(engine()).add(
            {.name = "walk",
             .build =
                 [](engine::SceneObject& content, ActivityContext&) {
                     // Made as a child of the content, which lets the test find it from the
                     // current act with getComponentInChildren.
                     content.scene()
                         .createObject("Fixture", &content)
                         .addComponent<FixtureActivity>();
                 },
             .hudParts = {{std::string(kMeter),
                           [](engine::SceneObject& part, ActivityContext&) {
                               part.setTag("Meter");
                           },
                           true}},
             .parameters = {},
             .names = names,
             .strategy = {}});
    }
    // Null while no HUD part exists, which the end of the test relies on.
    engine::SceneObject* meter() { return scene().findWithTag("Meter"); }
};

TEST_F(ActivityKitTest, AFixtureKindPlaysStartProgressWinWithItsHudPartsComingAndGoing) {
    store().setInt("CurrentTut", 3);
    // Registered before the scene is built and after the game's own kinds.
    content::registerGamePlayScene(engine());
    registerFixture();
    const auto [episode, act] = aWalkAct();
    GameManagerScript& hub = loadAct(episode, act);
    hub.ActStart();
    stepSeconds(0.5);
    ASSERT_TRUE(hub.CurrentAct);
    auto* activity = hub.CurrentAct->getComponentInChildren<FixtureActivity>();
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(activity->triedAnUndeclaredState) << "an undeclared state is refused";
    ASSERT_NE(meter(), nullptr) << "the HUD part is made with the activity";
    EXPECT_TRUE(meter()->activeInHierarchy()) << "and shown once it begins";
    EXPECT_EQ(meter()->parentObject(), hub.HUDObject.get());

    // At most 1.5 s have now passed since the start, so progress is at most 0.75. The lower bound
    // of 0.2 needs only 0.4 s of play and leaves room for a slow start.
    stepSeconds(1.0);
    EXPECT_GT(hub.objectiveFill, 0.2f);
    EXPECT_LT(hub.objectiveFill, 1.f);
    EXPECT_FALSE(hub.actWon());

    // Three seconds in all, against the two that the bar needs.
    stepSeconds(1.5);
    EXPECT_TRUE(hub.actWon());
    // Winning moves the saved act on by one.
    EXPECT_EQ(GameConstants::getCurrentAct(), act + 1);
    // The part is looked for one step after the win is seen, so its removal has a frame to happen
    // in.
    step();
    EXPECT_EQ(meter(), nullptr) << "the HUD part leaves with the activity";
}

}  // namespace
}  // namespace starmane::testing
