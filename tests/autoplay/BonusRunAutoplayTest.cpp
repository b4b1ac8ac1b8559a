// The bot on the run bonus levels with the game's own content: from a fresh store the first act's
// summary offers the run level for free, the bot plays it to its payout and goes on with the
// story; on the hurdle level it collects feathers and flies to the spot they earned.
#include "engine/core/DateText.h"
#include "game/autoplay/Autoplayer.h"
#include "game/bonus/RunBonusLevelManager.h"
#include "game/bonus/RunbBounusLevelinputController.h"
#include "game/level/GameManagerScript.h"
#include "game/stable/SideActivityManager.h"
#include "game/unicorn/PlayerController.h"
#include "game/unicorn/RunCompanions.h"
#include "platform/navigation/InstallNavigation.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <algorithm>
#include <string>

namespace starmane::testing {
namespace {

using autoplay::Autoplayer;

// Plays the run and hurdle bonus levels with a real bot and checks what they leave behind in the
// store, the gem balance and the list of ended activities. The constructor subscribes to the end
// of side activities, and the tests step frame by frame until that list, a stuck bot or a time
// limit stops them. Level objects are reached through their singletons, looked up again after each
// step, and their counts are copied into locals so the checks after the loop need no live level.
class BonusRunAutoplayTest : public GameScenesTest {
  protected:
    BonusRunAutoplayTest() {
        platform::installNavigation(engine());
        // `ended` is declared before `ended_`, so the subscription is destroyed first, while the
        // vector its callback fills still exists.
        ended_ = SideActivityManager::activityEnded.subscribe(
            [this](MiniActivities activity) { ended.push_back(activity); });
    }

    // From the menu, as the offer's Play leaves it.
    void play(MiniActivities level) {
        // Stored before the menu is entered, so the menu already opens with this value.
        store().setInt("CurrentTut", 3);
        MenuManagerScript& menus = enterMenu();
        // Both menu fields must be set before the scene load below, which stands in for the press
        // on Play.
        menus.SelectedMiniActivity = level;
        menus.PlaySideActivity = true;
        engine().scenes().loadScene("GamePlay");
        step(3);
    }

    // Can be asked on any frame: without a hub, during a side activity or before the hub has
    // levels it is simply false.
    static bool storyActPlaying(int act) {
        const GameManagerScript* hub = GameManagerScript::instance.get();
        return hub && !SideActivityManager::Instance && !hub->levels.empty() &&
               hub->currentActivity == act && !hub->actWon();
    }

    std::vector<MiniActivities> ended;

  private:
    engine::Subscription ended_;
};

TEST_F(BonusRunAutoplayTest, TheFirstSummaryLeadsToTheFreeRunLevelAndBackToTheStory) {
    store().setInt("FirstSpin", 1);
    // A play time of now leaves no free spin waiting; an old one would draw the bot to the wheel
    // first.
    store().setString("PlayTime", engine::formatInvariantDate(engine().wallClock().now()));
    enterMenuWithCalendar();
    Autoplayer bot(engine(), {.acts = std::nullopt, .idleSeconds = 45.0, .actSeconds = 300.0});
    // -1 means no track seen yet. The balance is read on the first frame with a track, so gems
    // earned in the story act before it don't count.
    int gemsBeforeRun = -1;
    int collected = 0;
    // Both conditions are needed: the run has ended once, and act 1, the one after the act whose
    // summary made the offer, is being played.
    while (!bot.stuck() && !(ended.size() == 1 && storyActPlaying(1)) &&
           time().realTime() < 400.0) {
        step();
        if (const RunTrack* track = RunTrack::instance.get()) {
            if (gemsBeforeRun < 0) gemsBeforeRun = GameConstants::getGems();
            collected = track->GemCount;
        }
    }
    ASSERT_FALSE(bot.stuck()) << bot.record().stuck;
    ASSERT_EQ(ended, std::vector<MiniActivities>{MiniActivities::Run_BonusLevel});
    EXPECT_TRUE(storyActPlaying(1)) << "the story goes on";
    EXPECT_EQ(store().getInt("SideActivityFirstTurn"), 1) << "the free turn was taken";
    EXPECT_EQ(store().getInt("TASK_RUN_BONUSLEVEL"), 1);
    EXPECT_EQ(store().getInt("RunBounusLevelNumber"), 1) << "the first track was played";
    EXPECT_GE(collected, 20) << "the bot ran through the gems";
    // The balance must grow by exactly the count last seen on the track: from 50 gems with 24
    // collected, to 74.
    EXPECT_EQ(GameConstants::getGems() - gemsBeforeRun, collected) << "no video: Skip pays";
}

// Each of the five tracks, harder one after the other, can be run to its chest by sliding alone.
TEST_F(BonusRunAutoplayTest, TheBotRunsEachTrackToItsChest) {
    for (int track = 0; track < 5; ++track) {
        SCOPED_TRACE(::testing::Message() << "track " << track + 1);
        // Written anew each round, because finishing a run changes the number, as the test above
        // shows with 0 becoming 1.
        store().setInt("RunBounusLevelNumber", track);
        // Must be emptied before the loop below, which would otherwise stop at once on the
        // previous track's entry.
        ended.clear();
        play(MiniActivities::Run_BonusLevel);
        Autoplayer bot(engine(), {.acts = std::nullopt, .idleSeconds = 45.0, .actSeconds = 300.0});
        int gems = 0;
        int hurdles = 0;
        // Real time runs on from track to track, so each gets its own 200 seconds from here.
        const double start = time().realTime();
        while (!bot.stuck() && ended.empty() && time().realTime() - start < 200.0) {
            step();
            if (const RunTrack* level = RunTrack::instance.get()) gems = level->GemCount;
            if (const PlayerController* runner = PlayerController::instance.get()) {
                hurdles = runner->collisionCount;
            }
        }
        ASSERT_FALSE(bot.stuck()) << bot.record().stuck;
        EXPECT_EQ(ended, std::vector<MiniActivities>{MiniActivities::Run_BonusLevel});
        EXPECT_GT(gems, 10);
        EXPECT_LE(hurdles, 2);
        stepSeconds(7.0);
    }
}

TEST_F(BonusRunAutoplayTest, OnTheHurdleLevelTheBotTakesFeathersAndFliesToTheirSpot) {
    play(MiniActivities::Hurdle_BonusLevel);
    Autoplayer bot(engine(), {.acts = std::nullopt, .idleSeconds = 45.0, .actSeconds = 300.0});
    int multiplier = 0;
    int gems = 0;
    bool rested = false;
    const int before = GameConstants::getGems();
    while (!bot.stuck() && ended.empty() && time().realTime() < 200.0) {
        step();
        const PlayerController* runner = PlayerController::instance.get();
        const FlyingManager* flying = FlyingManager::instance.get();
        // `rested` lets this block run once, on the first frame the celebration is seen.
        if (runner && flying && runner->celebrated() && !rested) {
            rested = true;
            multiplier = flying->index;
            gems = RunTrack::instance.get()->GemCount;
            const engine::SceneObject* spot = runner->rollingSpot();
            ASSERT_NE(spot, nullptr);
            EXPECT_NEAR(runner->transform().position().z, spot->transform().position().z, 0.6f)
                << "rests on the spot of multiplier " << multiplier;
        }
    }
    ASSERT_FALSE(bot.stuck()) << bot.record().stuck;
    // Tells a level that ended without a seen landing from one that landed on a low multiplier,
    // since `multiplier` would be 0 then.
    ASSERT_TRUE(rested) << "the flight landed and the unicorn rolled to its spot";
    EXPECT_GE(multiplier, 4) << "most feathers were taken";
    EXPECT_EQ(GameConstants::getGems() - before, gems) << "no video: Skip pays the gems";
    EXPECT_EQ(store().getInt("TASK_HURDLE_BONUSLEVEL"), 1);
}

}  // namespace
}  // namespace starmane::testing
