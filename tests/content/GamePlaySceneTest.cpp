/*
 * Plays story acts in the "GamePlay" scene and checks where the unicorn starts, how a win is
 * stored and reported, and how pause and stored numbers out of range behave. Each test loads an
 * act, gets its GameManagerScript and moves simulated time on with stepSeconds, because act
 * content, celebration and analytics arrive with a delay. A win starts at the destination, goes
 * through the manager into the stored progress, and ends in a fresh load of the scene. That load
 * replaces the manager, so a reference taken before it must not be used afterwards.
 */
#include "content/gameplay/EpisodeWorlds.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/physics/Physics.h"
#include "game/level/ActProgress.h"
#include "game/level/GameManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/support/GamePlayTest.h"

using starmane::GameConstants;
using starmane::GameManagerScript;

namespace {

class GamePlaySceneTest : public starmane::testing::GamePlayTest {
  protected:
    GameManagerScript& startAct(int episode, int act) { return loadAct(episode, act); }

    // Puts the unicorn on the act's destination, as walking there would.
    void reachDestination(GameManagerScript& hub) {
        stepSeconds(0.3);  // the act content appears 0.2 s after the start
        // A failed ASSERT in a helper leaves the helper but not the test that called it, so the
        // test's own checks still run after it.
        ASSERT_TRUE(hub.CurrentAct) << "act content created";
        engine::SceneObject* destination = hub.CurrentAct->child("Destination");
        ASSERT_NE(destination, nullptr);
        ASSERT_TRUE(hub.currentPlayer);
        // The unicorn is placed there directly, without the walk. The win is then noticed in the
        // steps that follow, so callers can check for it as soon as this returns.
        hub.currentPlayer->transform().setPosition(destination->transform().position());
        stepSeconds(0.2);
    }
};

TEST_F(GamePlaySceneTest, TheUnicornStartsAtTheActPosition) {
    GameManagerScript& hub = startAct(2, 3);
    ASSERT_TRUE(hub.currentPlayer);
    EXPECT_EQ(hub.currentActivity, 3);
    EXPECT_EQ(hub.EpID, 2);
    const auto* level = hub.currentLevel();
    ASSERT_NE(level, nullptr);
    const engine::Vec3 start = level->ActPosition->transform().position();
    EXPECT_NEAR(glm::distance(hub.currentPlayer->transform().position(), start), 0.f, 0.5f);

    // Two seconds let the unicorn settle. The ground's height is then taken at the spot where it
    // stands, which may differ a little from the start position.
    stepSeconds(2.0);
    const engine::Vec3 standing = hub.currentPlayer->transform().position();
    EXPECT_NEAR(standing.y, starmane::content::groundHeight(2, standing.x, standing.z), 0.3f)
        << "stands on the episode's ground";
}

TEST_F(GamePlaySceneTest, AWonActIsRecordedOnceAndTheNextActLoads) {
    const auto [episode, act] = aWalkAct();
    GameManagerScript& hub = startAct(episode, act);
    // A handle turns empty when its object is gone, while the reference hub would dangle after the
    // scene is loaded again. It serves below as proof of that reload.
    const auto firstHub = engine::handleTo(hub);
    using Energy = starmane::UniversalHealthManger;
    // Energy as a single number of bits. With four bits to a count, two counts and one loose bit
    // would be 9, so a cost that breaks into a full count still shows as a drop of one.
    auto energy = [] {
        return Energy::GetHealthCount() * Energy::MaxHealthBitsAllowedPerCount() +
               Energy::GetHealthBits();
    };
    // The grant has to come before the first reading, or it would hide the bit that the win costs.
    Energy::UpDateHealth();  // the first-time grant
    const int before = energy();
    reachDestination(hub);
    EXPECT_EQ(energy(), before - 1) << "reaching the destination costs one bit";
    EXPECT_TRUE(hub.actWon());
    EXPECT_EQ(GameConstants::getCurrentAct(), act + 1);
    // The current act and the episode's own lock entry both move on: winning act 3 stores 4 in
    // each.
    EXPECT_EQ(store().getInt("ACTLOCKS" + std::to_string(episode)), act + 1);
    // If the repeated report counted, the stored act would be act + 2 and the player would skip an
    // act.
    hub.OnlevelComplitionBE();  // a second report of the same win
    EXPECT_EQ(GameConstants::getCurrentAct(), act + 1);

    stepSeconds(6.0);  // celebration, then the hand-over
    // The instance is read again, because after the hand-over it belongs to the newly loaded
    // scene.
    GameManagerScript* next = GameManagerScript::instance.get();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(firstHub) << "the scene was loaded again";
    EXPECT_EQ(next->currentActivity, act + 1);
    EXPECT_EQ(engine().scenes().activeSceneName(), "GamePlay");
}

TEST_F(GamePlaySceneTest, ActStartAndWinAreReportedWithTheLevelNumber) {
    auto events = std::make_shared<engine::RecordingEngineAnalytics>();
    // The recorder has to be in place before the act starts, or level_start would go elsewhere.
    engine().services().provide<engine::EngineAnalytics>(events);
    const auto [episode, act] = aWalkAct();
    GameManagerScript& hub = startAct(episode, act);
    const std::string number = std::to_string(starmane::analyticsLevelNumber(episode, act));
    reachDestination(hub);
    stepSeconds(1.0);  // analytics leave through the main-thread queue after their delay
    // Each value of each event becomes a pair with the event's name, and the key is dropped. The
    // comparison therefore fails on a repeated event, a wrong order or another event that carries
    // values.
    std::vector<std::pair<std::string, std::string>> levels;
    for (const auto& event : events->events()) {
        for (const auto& [key, value] : event.values) levels.emplace_back(event.name, value);
    }
    EXPECT_EQ(levels, (std::vector<std::pair<std::string, std::string>>{
                          {"level_start", number}, {"level_complete", number}}));
}

TEST_F(GamePlaySceneTest, TheActContentIsMadeOnceWhateverTheTutorialStage) {
    for (const int tutorial : {0, 3}) {
        // The stage is stored before the act is loaded, so the act starts with it.
        store().setInt("CurrentTut", tutorial);
        GameManagerScript& hub = startAct(0, 0);
        stepSeconds(0.3);
        // Jumps are tried because they must not create the act's content a second time, at the
        // first tutorial stage or a later one.
        for (int jump = 0; jump < 3; ++jump) {
            hub.playerjump();
            stepSeconds(0.5);
        }
        std::size_t contents = 0;
        for (engine::SceneObject* root : scene().rootObjects()) {
            // Instances carry the template's name with "(Clone)" added, so a second copy would
            // raise the count to 2.
            contents += root->name() == "Act00(Clone)" ? 1 : 0;
        }
        EXPECT_EQ(contents, 1u) << "tutorial stage " << tutorial;
    }
}

TEST_F(GamePlaySceneTest, StoredNumbersOutOfRangeStillStartAnAct) {
    struct Case {
        int episode, act, expectedAct, expectedEpisode;
    };
    // Act numbers wrap around the ten acts: 10 becomes 0 and -1 becomes 9. Episodes don't wrap: 7
    // and -3 both fall back to 0, while a valid act beside them, such as 2, is kept.
    for (const Case& c : {Case{0, 10, 0, 0}, Case{7, 2, 2, 0}, Case{-3, -1, 9, 0}}) {
        GameManagerScript& hub = startAct(c.episode, c.act);
        EXPECT_EQ(hub.currentActivity, c.expectedAct) << c.episode << "/" << c.act;
        EXPECT_EQ(hub.EpID, c.expectedEpisode) << c.episode << "/" << c.act;
        EXPECT_TRUE(hub.currentPlayer);
    }
}

TEST_F(GamePlaySceneTest, PauseFreezesGameTimeAndObjectiveBarStopsAtItsTarget) {
    GameManagerScript& hub = startAct(0, 1);
    // A target of zero must not count as progress; CurrentObjective stays at 0.
    hub.ObjectiveUpdate(0);
    EXPECT_EQ(hub.CurrentObjective, 0) << "no objectives, no bar";
    // Each call counts one step towards the target passed in, so the first of two fills the bar to
    // 1/2 and the second to 1. The second of waiting gives the bar time to get there.
    hub.ObjectiveUpdate(2);
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(hub.objectiveFill, 0.5f);
    hub.ObjectiveUpdate(2);
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(hub.objectiveFill, 1.f);

    hub.GamePause();
    // Read after the pause. The comparison is exact because game time must not advance at all,
    // although the engine keeps stepping.
    const double frozen = time().time();
    stepSeconds(1.0);
    EXPECT_EQ(time().time(), frozen);
    hub.GameUnPause();
    stepSeconds(0.5);
    EXPECT_GT(time().time(), frozen);
}

}  // namespace
