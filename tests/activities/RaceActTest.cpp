// The races as they are played: the unicorn lines up, three rivals run their courses to and past
// the finish line, and the act ends once, whoever ends it first.
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/activities/chase/ChasePath.h"
#include "game/activities/race/FinishLine.h"
#include "game/activities/race/Racing.h"
#include "game/state/GameConstants.h"
#include "tests/activities/ChaseActFixture.h"

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

// Separates two things a race depends on: the order of crossing, kept by FinishLine, and the end
// of a rival's course, which can also end the act. lineUp must come first, since the rivals are
// disabled and the line is hidden until the race starts. The tests then send racers over the line
// directly or use nearItsEnd to shorten a course. The current act number shows whether the result
// was recorded once.
class RaceActTest : public ChaseActFixture {
  protected:
    Racing& racing() { return *find<Racing>(); }
    FinishLine& line() { return *find<FinishLine>(); }
    ChasePath& rival(int index) { return *racing().opponents[static_cast<std::size_t>(index)]; }
    // Walks into the start and waits for the rivals to set off.
    void lineUp() {
        standOn(racing().object());
        // Waits up to 600 frames for the start instead of a fixed time, then asserts that the race
        // has really begun.
        for (int frame = 0; frame < 600 && !racing().raceStarted(); ++frame) step();
        ASSERT_TRUE(racing().raceStarted());
    }
    // Puts a rival on the last stretch of its course, past the finish line.
    void nearItsEnd(ChasePath& runner) {
        // With eight course points last is 6: the rival is warped to point 5, its index is set to
        // 6 and NextDestination sends it on. A course needs at least three points, because with
        // two the unsigned last - 1 would wrap around.
        const std::size_t last = runner.paths.size() - 2;
        runner.agent->warp(runner.paths[last - 1]->transform().position());
        runner.i = static_cast<int>(last);
        runner.NextDestination();
    }
};

TEST_F(RaceActTest, TheRivalsWaitAtTheLineUntilTheUnicornIsInItsPlace) {
    start(0, 8);
    ASSERT_EQ(racing().opponents.size(), 3u);
    EXPECT_FALSE(line().object().activeSelf()) << "the finish line shows with the start";
    stepSeconds(2.0);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(rival(k).enabled()) << k;
    lineUp();
    EXPECT_LT(glm::distance(hub->currentPlayer->transform().position(),
                            racing().standingPostion->transform().position()),
              0.05f);
    EXPECT_TRUE(hub->HUD->AllControls->activeSelf()) << "the player steers again";
    EXPECT_FALSE(hub->HUD->Jump->activeSelf()) << "but without jumping";
    EXPECT_TRUE(line().object().activeSelf());
    // Noted after the start, so the 3 metres are run within the next second.
    const engine::Vec3 before = rival(0).transform().position();
    stepSeconds(1.0);
    EXPECT_GT(glm::distance(rival(0).transform().position(), before), 3.f) << "the rivals are off";
    for (int k = 0; k < 3; ++k) {
        const ChasePath& runner = rival(k);
        EXPECT_EQ(runner.object().tag(), "Enemy");
        EXPECT_EQ(runner.SavePoints.size(), runner.paths.size());
    }
}

TEST_F(RaceActTest, OnlyAUnicornThatCrossesFirstWinsAtTheLineAndEachRacerCountsOnce) {
    struct Case {
        std::string order;  // P: the unicorn, 0/1: a rival
        bool won;
        int place;
    };
    // In 0P1 one rival is ahead, so the unicorn is second. 00P sends the same rival twice and must
    // still give place 2, not 3. PP0 repeats the unicorn, which stays first and wins.
    for (const Case& c : {Case{"0P1", false, 2}, Case{"01P", false, 3}, Case{"00P", false, 2},
                          Case{"PP0", true, 1}}) {
        SCOPED_TRACE(c.order);
        start(0, 8);
        lineUp();
        for (const char who : c.order) {
            // Calls the trigger directly to fix the order of crossing. Subtracting '0' turns the
            // digit character into the rival's index, so '1' becomes 1.
            line().triggerEnter(who == 'P' ? *hub->currentPlayer : rival(who - '0').object());
        }
        EXPECT_EQ(context()->won(), c.won);
        EXPECT_EQ(line().playerPostion, c.place);
    }
}

TEST_F(RaceActTest, TheUnicornFirstWinsOnceAndARivalsCourseEndAfterItIsIgnored) {
    start(0, 8);
    lineUp();
    // Read before the finish: a recorded win moves the current act on by exactly one, and a second
    // recording would show as act + 2.
    const int act = GameConstants::getCurrentAct();
    standOn(line().object());
    ASSERT_TRUE(context()->won());
    EXPECT_EQ(line().playerPostion, 1);
    EXPECT_EQ(GameConstants::getCurrentAct(), act + 1);
    // The rivals end their courses after the act is already won, which is when a second ending
    // could slip in.
    for (int k = 0; k < 3; ++k) nearItsEnd(rival(k));
    stepSeconds(2.0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(rival(k).EndGame) << k;
        EXPECT_TRUE(rival(k).unicorn->enabled()) << k << ": its own ending never ran";
    }
    EXPECT_TRUE(hub->HUD->object().activeSelf());
    EXPECT_EQ(GameConstants::getCurrentAct(), act + 1) << "the act was recorded once";
}

TEST_F(RaceActTest, ARivalFirstNeverWinsThroughTheLineButWhenItEndsItsCourse) {
    start(0, 8);
    lineUp();
    const int act = GameConstants::getCurrentAct();
    ChasePath& fastest = rival(0);
    // Puts the rival over the line first, so the unicorn that follows is second and the line alone
    // does not end the act.
    line().triggerEnter(fastest.object());
    standOn(line().object());
    stepSeconds(0.5);
    EXPECT_FALSE(context()->won()) << "second at the line";
    EXPECT_EQ(line().playerPostion, 2);
    nearItsEnd(fastest);
    // Gives the rival up to 300 frames for the last stretch and stops at its end, before the win
    // is checked.
    for (int frame = 0; frame < 300 && !fastest.EndGame; ++frame) step();
    EXPECT_TRUE(fastest.EndGame);
    EXPECT_TRUE(context()->won()) << "a race is never lost";
    EXPECT_EQ(GameConstants::getCurrentAct(), act + 1);
    // Sends the other two to their ends as well; the act number must stay where the first ending
    // put it.
    for (int k = 1; k < 3; ++k) nearItsEnd(rival(k));
    stepSeconds(2.0);
    EXPECT_EQ(GameConstants::getCurrentAct(), act + 1) << "the later ends are ignored";
}

TEST_F(RaceActTest, TheBotSteersToTheLineFirstInBothRaces) {
    for (const auto& [episode, act] : {std::pair{0, 8}, std::pair{2, 8}}) {
        SCOPED_TRACE(::testing::Message() << episode << "/" << act);
        start(episode, act);
        const auto used = botPlays(60.0);
        EXPECT_TRUE(has(used, "race"));
        EXPECT_FALSE(has(used, "walk")) << "not won by the walk";
        EXPECT_EQ(line().playerPostion, 1) << "it crossed first";
    }
}

TEST_F(RaceActTest, TheRacesSpeakEveryLanguage) {
    expectTranslated({"Objective08", "StoryLine108", "StoryLine208", "Objective28", "StoryLine128",
                      "StoryLine228", "RaceWon"});
}

}  // namespace
}  // namespace starmane::testing
