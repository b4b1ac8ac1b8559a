// The obstacle runs as they are played: the unicorn walks into the start, its runner copy takes
// over, runs while the run button is held, and cannons fire across the way.
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tap.h"
#include "game/activities/chase/ChasePath.h"
#include "game/activities/obstacle_run/Canon.h"
#include "game/activities/obstacle_run/ObstacleRace.h"
#include "game/activities/obstacle_run/RunControl.h"
#include "game/state/GameConstants.h"
#include "tests/activities/ChaseActFixture.h"

namespace starmane::testing {
namespace {

// Follows an obstacle run from the start trigger to the finish. enterTheRun puts the unicorn on
// the start and waits for the change of player, after which hub->currentPlayer is the runner and
// the run button steers it. One test holds and releases the button, one holds it without regard to
// the cannons, and one leaves the run to the bot. The energy bits tell how often the runner was
// hit.
class ObstacleRunActTest : public ChaseActFixture {
  protected:
    ChasePath& runner() { return *find<ChasePath>(); }
    RunControl& control() { return *find<RunControl>(); }
    // The button is addressed by its path in the scene, worked out from the current RunControl at
    // each call.
    std::string controlPath() { return engine::ui::pathOf(control().object()); }
    // Walks into the start and waits for the runner to be ready.
    void enterTheRun() {
        standOn(find<ObstacleRace>()->object());
        stepSeconds(2.6);
    }
};

TEST_F(ObstacleRunActTest, TheUnicornsRunnerTakesOverAtTheStartAndRunsWhileTheButtonIsHeld) {
    start(0, 7);
    ChasePath& run = runner();
    EXPECT_EQ(run.SavePoints.size(), run.paths.size()) << "one save point per course point";
    EXPECT_FALSE(run.object().activeSelf()) << "the runner waits hidden";
    EXPECT_EQ(scene().findComponents<Canon>().size(), 0u) << "the cannons come with it";
    // Keeps hold of the unicorn itself, because hub->currentPlayer points to the runner after the
    // start.
    engine::SceneObject& unicorn = *hub->currentPlayer;
    enterTheRun();

    EXPECT_FALSE(unicorn.activeSelf());
    EXPECT_EQ(hub->currentPlayer.get(), &run.object()) << "the act goes on with the runner";
    EXPECT_FALSE(hub->HUD->AllControls->activeSelf()) << "only the run button is left";
    EXPECT_TRUE(control().object().activeInHierarchy());
    EXPECT_TRUE(run.RaceStart);
    EXPECT_EQ(scene().findComponents<Canon>().size(), 3u);
    const auto* brain = engine::CameraBrain::live(scene());
    ASSERT_NE(brain, nullptr);
    EXPECT_TRUE(brain->liveCamera()->follow.refersTo(&run.object())) << "the camera rides along";

    // Serves both checks: less than 0.1 metres from here after a second without the button, more
    // than 4 after a second with it.
    const engine::Vec3 before = run.transform().position();
    stepSeconds(1.0);
    EXPECT_LT(glm::distance(run.transform().position(), before), 0.1f)
        << "no run without the button";
    ASSERT_TRUE(engine::ui::holdPath(scene(), controlPath()));
    stepSeconds(1.0);
    EXPECT_TRUE(run.ContinueRun);
    EXPECT_GT(glm::distance(run.transform().position(), before), 4.f);
    EXPECT_FALSE(run.tut->activeSelf()) << "the hint goes while the player runs";

    ASSERT_TRUE(engine::ui::releasePath(scene(), controlPath()));
    // Gives the runner three frames to react to the release before the stopping place is noted.
    step(3);
    const engine::Vec3 stopped = run.transform().position();
    stepSeconds(0.5);
    EXPECT_LT(glm::distance(run.transform().position(), stopped), 0.3f) << "it stops where it is";
    EXPECT_TRUE(run.tut->activeSelf()) << "and the hint asks to hold the button";
}

TEST_F(ObstacleRunActTest, ARunnerThatNeverStopsIsHitButStillFinishes) {
    for (const auto& [episode, act] : {std::pair{0, 7}, std::pair{2, 7}, std::pair{1, 8}}) {
        SCOPED_TRACE(::testing::Message() << episode << "/" << act);
        start(episode, act);
        enterTheRun();
        const int bits = energyBits();
        int hits = 0;
        // Allows 60 seconds of play in steps of a sixtieth, about 3600 frames, and leaves as soon
        // as the act is won.
        for (double t = 0.0; t < 60.0 && !hub->actWon(); t += 1.0 / 60.0) {
            // Read before the step so that the change can be seen after it. A recovery lasts
            // longer than a frame, and counting just the change from false to true makes it one
            // hit.
            const bool wasRecovering = runner().recovering();
            // The button can be held just while its control is shown; pressing it at other times
            // would fail the assertion.
            if (runner().Control->activeSelf()) {
                ASSERT_TRUE(engine::ui::holdPath(scene(), controlPath()));
            }
            step();
            if (!wasRecovering && runner().recovering()) ++hits;
        }
        EXPECT_TRUE(hub->actWon());
        EXPECT_GT(hits, 0) << "the cannons fire across the way";
        // The cost follows the number of hits exactly: three hits must leave bits - 3.
        EXPECT_EQ(energyBits(), bits - hits) << "a bit a hit";
    }
}

TEST_F(ObstacleRunActTest, TheBotDodgesTheCannonsAndWinsEveryObstacleRun) {
    for (const auto& [episode, act] : {std::pair{0, 7}, std::pair{2, 7}, std::pair{1, 8}}) {
        SCOPED_TRACE(::testing::Message() << episode << "/" << act);
        start(episode, act);
        const int bits = energyBits();
        const auto used = botPlays(90.0);
        EXPECT_TRUE(has(used, "obstacle run"));
        EXPECT_FALSE(has(used, "walk")) << "not won by the walk";
        EXPECT_TRUE(runner().EndGame);
        // With the hit cost known from the test before, an unchanged number of bits means that no
        // ball touched the runner.
        EXPECT_EQ(energyBits(), bits) << "it waits for the balls to pass";
        EXPECT_EQ(GameConstants::getConstant("ObstacleTut"), 1);
    }
}

TEST_F(ObstacleRunActTest, TheActsSpeakEveryLanguage) {
    expectTranslated({"Objective07", "StoryLine107", "StoryLine207", "Objective18", "StoryLine118",
                      "StoryLine218", "Objective27", "StoryLine127", "StoryLine227",
                      "ObstacleRunHint", "ObstacleRunButton"});
}

}  // namespace
}  // namespace starmane::testing
