/*
 * Plays the tree and trampoline acts of the first episode by moving the unicorn to the activity
 * and tapping the kick button while the needle is in the best band. The tests then watch the
 * objective bar, the gauge, the debris and the current act to see when a win is granted. startAct
 * sets the hub that the other helpers read, and reachTheActivity has to follow it before a kick
 * can be offered.
 */
#include "engine/effects/Debris.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Tap.h"
#include "game/activities/gauge/Speedometer.h"
#include "game/activities/kick_tree/WallBreakingManager.h"
#include "game/activities/kick_tree/kicktree.h"
#include "game/activities/trampoline/Act5.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"
#include "tests/support/GamePlayTest.h"

#include <algorithm>

using starmane::GameConstants;
using starmane::GameManagerScript;

namespace {

class GaugeActsTest : public starmane::testing::GamePlayTest {
  protected:
    // The tutorial value is stored before the act is loaded, so code that reads it during loading
    // already finds 3.
    void startAct(int act) {
        store().setInt("CurrentTut", 3);
        hub = &loadAct(0, act);
    }

    starmane::KickActivity* activity() const {
        return hub && hub->CurrentAct
                   ? hub->CurrentAct->getComponentInChildren<starmane::KickActivity>()
                   : nullptr;
    }
    starmane::HUDScript& hud() const {
        return *hub->HUDObject->getComponent<starmane::HUDScript>();
    }

    // The unicorn walks into the activity's trigger.
    void reachTheActivity() {
        // The act gets a moment to set up before its activity is looked for. A failed assertion
        // leaves only this helper, and the test itself runs on.
        stepSeconds(0.3);
        ASSERT_NE(activity(), nullptr);
        hub->currentPlayer->transform().setPosition(
            activity()->standingPostion->transform().position());
        stepSeconds(2.0);
    }

    // Waits for the kick button and taps it when the needle is in the best band.
    bool kickAtBest() {
        // Gives up with false after 600 steps, so a button that never appears fails the test
        // instead of hanging it.
        for (int i = 0; i < 600; ++i) {
            step();
            const auto* gauge = hud().speedometer->getComponent<starmane::Speedometer>();
            const float angle = gauge->GetSpeedRotation();
            if (hud().speedometerButton->activeInHierarchy() && angle >= 85.f && angle <= 100.f)
                return engine::ui::tapObject(*hud().speedometerButton).ok;
        }
        return false;
    }

    GameManagerScript* hub = nullptr;
};

TEST_F(GaugeActsTest, TreeKicksFillTheBarButTheWinWaitsForTheTenSecondCheckThenTheWallsFall) {
    startAct(0);
    ASSERT_NE(hub, nullptr);
    // Taken before the walk, because the later waits are measured from the start of the act and
    // not from the first kick.
    const double start = time().time();
    reachTheActivity();
    EXPECT_FLOAT_EQ(hud().Objectivebar->fillAmount(), 0.f) << "emptied, not left full";
    ASSERT_TRUE(kickAtBest());
    ASSERT_TRUE(kickAtBest());
    stepSeconds(1.5);
    EXPECT_FLOAT_EQ(hud().Objectivebar->fillAmount(), 1.f);
    EXPECT_FALSE(hud().speedometerButton->activeSelf()) << "a full bar offers no more kicks";
    // Guards the test's own premise: had the kicks taken longer, the first check could already
    // have passed and the missing win below would prove nothing.
    EXPECT_LT(time().time() - start, 9.0);
    EXPECT_NE(hud().speedometer->getComponent<starmane::Speedometer>(), nullptr);
    EXPECT_TRUE(hud().speedometer->activeSelf()) << "no win before the first check";

    // Waits only for what is left, so the look comes at 10.5 seconds however long the kicks took.
    // With 7 seconds gone, it steps 3.5 more.
    stepSeconds(10.5 - (time().time() - start));
    EXPECT_FALSE(hud().speedometer->activeSelf()) << "won at the first check";
    EXPECT_FALSE(hub->actWon()) << "the walls come first";
    stepSeconds(4.5);
    auto* walls = starmane::WallBreakingManager::instance.get();
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->rewardMultiplier(), 1) << "no magic fruit held";
    stepSeconds(12.0);
    EXPECT_EQ(GameConstants::getCurrentAct(), 1);
}

// The act's show: fruit shaken loose by each kick and walls that crumble, bounded and gone by the
// time the act is over.
TEST_F(GaugeActsTest, KicksShakeFruitLooseAndTheWallsCrumbleIntoDebrisThatGoes) {
    startAct(0);
    ASSERT_NE(hub, nullptr);
    reachTheActivity();
    ASSERT_TRUE(kickAtBest());
    stepSeconds(0.6);
    const int fruit = engine::liveDebris(scene());
    EXPECT_GT(fruit, 0) << "a kick lets fruit fall";
    stepSeconds(3.0);
    // The count must be back at zero before the next kick, so the first kick's fruit cannot add to
    // the peak measured below.
    EXPECT_EQ(engine::liveDebris(scene()), 0) << "fallen fruit goes";
    ASSERT_TRUE(kickAtBest());
    int most = 0;
    bool brokeAll = false;
    // Follows the show frame by frame because pieces vanish again, and a single look at the end
    // would miss the peak.
    for (int frame = 0; frame < 60 * 30 && !hub->actWon(); ++frame) {
        step();
        most = std::max(most, engine::liveDebris(scene()));
        const auto* manager = starmane::WallBreakingManager::instance.get();
        // The manager is absent until the walls' turn comes. Once all walls are down the answer is
        // kept and the manager is not asked again.
        if (!manager || brokeAll) continue;
        brokeAll = std::none_of(manager->Walls.begin(), manager->Walls.end(),
                                [](const auto& wall) { return !wall || wall->activeSelf(); });
    }
    EXPECT_TRUE(brokeAll) << "every wall broke";
    // More than 24 pieces at once. The second kick's fruit goes into the same count.
    EXPECT_GT(most, 3 * 8) << "each wall breaks into a heap of pieces";
    EXPECT_LE(most, engine::maxLiveDebris);
    stepSeconds(3.0);
    EXPECT_EQ(engine::liveDebris(scene()), 0);
}

TEST_F(GaugeActsTest, TheTreesFullDefaultBarWithNoKickNeverWins) {
    startAct(0);
    ASSERT_NE(hub, nullptr);
    reachTheActivity();
    // Fifteen seconds reach past the ten-second check, which must not take the bar's full default
    // for a finished act.
    stepSeconds(15.0);
    EXPECT_FALSE(hub->actWon());
    EXPECT_EQ(starmane::WallBreakingManager::instance.get(), nullptr);
}

TEST_F(GaugeActsTest, TrampolineBouncesByTheKickAndWinsWhenTheBarIsFull) {
    startAct(4);
    ASSERT_NE(hub, nullptr);
    reachTheActivity();
    // The height at rest, taken before the kick, so the bounce is measured from where the unicorn
    // really stands.
    const float standing = hub->currentPlayer->transform().position().y;
    ASSERT_TRUE(kickAtBest());
    stepSeconds(0.4);
    EXPECT_GT(hub->currentPlayer->transform().position().y, standing + 2.f)
        << "a best kick sends it high";
    EXPECT_FALSE(hub->actWon());
    ASSERT_TRUE(kickAtBest());
    // Unlike the tree, the trampoline wins within a second and a half of the kick that fills the
    // bar.
    stepSeconds(1.5);
    EXPECT_TRUE(hub->actWon());
    EXPECT_EQ(GameConstants::getCurrentAct(), 5);
}

}  // namespace
