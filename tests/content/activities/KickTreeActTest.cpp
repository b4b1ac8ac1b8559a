/*
 * Plays the tree kicking act in a GamePlay scene that the fixture registers and loads itself. The
 * constructor prepares the engine and the saved progress, then keeps the scene's manager in hub;
 * the helpers reach the tree and the HUD through it. Each test walks the player to the tree, then
 * either kicks twice or waits, and checks the bar, the gauge, the walls and the current act over
 * game time.
 */
#include "content/gameplay/GamePlayScene.h"
#include "content/sound/GameSounds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Tap.h"
#include "game/activities/Speedometer.h"
#include "game/activities/WallBreakingManager.h"
#include "game/activities/kicktree.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/StoreTest.h"

using starmane::GameConstants;
using starmane::GameManagerScript;

namespace {

class KickTreeActTest : public starmane::testing::StoreTest {
  protected:
    // Physics, sounds and the scene are registered and the progress keys stored before loadScene,
    // so the scene finds them when it starts. The manager's instance is read only after two steps,
    // and the tests assert that it is not null before they use it.
    KickTreeActTest() {
        platform::installPhysics(engine());
        starmane::content::registerGameSounds(engine());
        starmane::content::registerGamePlayScene(engine());
        store().setInt("EPISODE", 0);
        store().setInt("CurrentActivity", 0);
        store().setInt("CurrentTut", 3);
        engine().scenes().loadScene("GamePlay");
        step(2);
        hub = GameManagerScript::instance.get();
    }

    starmane::kicktree* tree() const {
        return hub && hub->CurrentAct
                   ? hub->CurrentAct->getComponentInChildren<starmane::kicktree>()
                   : nullptr;
    }
    // Dereferences hub and the HUD component unchecked, so a test must have asserted hub before it
    // calls this or kickAtBest.
    starmane::HUDScript& hud() const {
        return *hub->HUDObject->getComponent<starmane::HUDScript>();
    }

    // The unicorn walks into the tree's trigger.
    void reachTheTree() {
        // The tree is looked up after a short run of the scene, and its standing point is used as
        // the target, so the test holds no coordinates of its own.
        stepSeconds(0.3);
        ASSERT_NE(tree(), nullptr);
        hub->currentPlayer->transform().setPosition(
            tree()->standingPostion->transform().position());
        stepSeconds(2.0);
    }

    // Waits for the kick button and taps it when the needle is in the best band.
    bool kickAtBest() {
        // Steps first and reads the needle afterwards, so the tap lands on the same state that was
        // checked. The button must be active in the hierarchy as well as the angle being from 85
        // to 100; after 600 steps without both, the result is false.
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

TEST_F(KickTreeActTest, BestKicksFillTheBarButTheWinWaitsForTheTenSecondCheckThenTheWallsFall) {
    ASSERT_NE(hub, nullptr);
    const double start = time().time();
    reachTheTree();
    EXPECT_FLOAT_EQ(hud().Objectivebar->fillAmount(), 0.f) << "emptied, not left full";
    ASSERT_TRUE(kickAtBest());
    ASSERT_TRUE(kickAtBest());
    stepSeconds(1.5);
    EXPECT_FLOAT_EQ(hud().Objectivebar->fillAmount(), 1.f);
    EXPECT_FALSE(hud().speedometerButton->activeSelf()) << "a full bar offers no more kicks";
    EXPECT_LT(time().time() - start, 9.0);
    EXPECT_NE(hud().speedometer->getComponent<starmane::Speedometer>(), nullptr);
    EXPECT_TRUE(hud().speedometer->activeSelf()) << "no win before the first check";

    // The wait depends on how long the two kicks took: with 6 s gone it steps 4.5 s, which ends at
    // 10.5 s in either case. A fixed wait would drift with the needle and could miss the moment
    // between the check and the walls.
    stepSeconds(10.5 - (time().time() - start));
    EXPECT_FALSE(hud().speedometer->activeSelf()) << "won at the first check";
    EXPECT_FALSE(hub->actWon()) << "the walls come first";
    stepSeconds(4.5);
    auto* walls = starmane::WallBreakingManager::instance.get();
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->rewardMultiplier(), 1) << "no magic fruit held";
    // The act number moves from 0 to 1 only after this further wait, since actWon was still false
    // when the gauge closed.
    stepSeconds(12.0);
    EXPECT_EQ(GameConstants::getCurrentAct(), 1);
}

TEST_F(KickTreeActTest, AFullDefaultBarWithNoKickNeverWins) {
    ASSERT_NE(hub, nullptr);
    reachTheTree();
    // No kick is made, so neither the win nor the wall manager may appear, even well after the
    // check.
    stepSeconds(15.0);
    EXPECT_FALSE(hub->actWon());
    EXPECT_EQ(starmane::WallBreakingManager::instance.get(), nullptr);
}

}  // namespace
