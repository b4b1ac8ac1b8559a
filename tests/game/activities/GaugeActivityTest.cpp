/*
 * Checks the kick gauge, the stamina drain and the wall-breaking ending by letting scene time pass
 * and reading the outcome. In the gauge tests the needle's angle comes from a free swing, a
 * first-play wait or taps, and kickBand turns an angle into the strength of a kick. A small angle
 * means a full gauge and one near 180 an empty one. The wall tests build an ending under an act
 * and record when its blast is spawned, so their clock has to be set before the ending is made.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/gauge/Speedometer.h"
#include "game/activities/kick_tree/WallBreakingManager.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/GameManagerScript.h"
#include "game/state/GameConstants.h"
#include "tests/support/StoreTest.h"

#include <vector>

using starmane::GameConstants;
using starmane::KickBand;
using starmane::Speedometer;

namespace {

// The best band lies around the middle, from 80 to 103, and the kick weakens towards both ends. An
// edge belongs to the stronger band: 80 still gains 50 while 79.9 gains 35, and 160 gains 25 while
// 160.5 gains 10.
TEST(KickBandTest, TheNeedleAngleChoosesGainHapticAndJumpHeight) {
    struct Case {
        float angle;
        float gain;
        engine::Impact impact;
        float jump;
    };
    const std::vector<Case> cases{
        {80.f, 50.f, engine::Impact::Heavy, 6.f},   {103.f, 50.f, engine::Impact::Heavy, 6.f},
        {79.9f, 35.f, engine::Impact::Medium, 4.f}, {130.f, 35.f, engine::Impact::Medium, 4.f},
        {160.f, 25.f, engine::Impact::Light, 3.f},  {20.f, 25.f, engine::Impact::Light, 3.f},
        {160.5f, 10.f, engine::Impact::Light, 2.f}, {0.f, 10.f, engine::Impact::Light, 2.f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.angle);
        const KickBand band = starmane::kickBand(test.angle);
        EXPECT_EQ(band.gain, test.gain);
        EXPECT_EQ(band.impact, test.impact);
        EXPECT_EQ(band.jumpHeight, test.jump);
    }
}

class GaugeTest : public starmane::testing::StoreTest {
  protected:
    // Makes the gauge on the first call and returns the same one afterwards, so a test can set the
    // tutorial before the gauge exists.
    Speedometer& gauge() {
        if (!gauge_) gauge_ = &scene().createObject("speedometer").addComponent<Speedometer>();
        return *gauge_;
    }
    Speedometer* gauge_ = nullptr;
};

TEST_F(GaugeTest, TheSwingTurnsAtItsEndsAtAFixedStep) {
    // Past the first play the needle swings freely. Without this it would wait near the middle, as
    // the next test shows.
    GameConstants::updateTutorial(3);
    Speedometer& meter = gauge();
    float lowest = 180.f;
    float highest = 0.f;
    for (int i = 0; i < 240; ++i) {
        step();
        lowest = std::min(lowest, meter.GetSpeedRotation());
        // Ignores the first 61 steps, so the high reading has to come from the needle swinging
        // back and not from where it began.
        highest = std::max(highest, i > 60 ? meter.GetSpeedRotation() : 0.f);
    }
    EXPECT_LE(lowest, 10.f);
    EXPECT_GT(lowest, 0.f) << "it turns back before full";
    EXPECT_GE(highest, 170.f);
    const float stopped = meter.callstop();
    step(10);
    EXPECT_EQ(meter.GetSpeedRotation(), stopped) << "a stopped needle stays";
}

// The needle stops between 85 and 90, inside the 80 to 103 band, so a kick at this point gains 50.
// The equal reading 30 steps later shows that it has come to rest and is not just passing through.
TEST_F(GaugeTest, OnTheFirstPlayTheNeedleWaitsJustPastTheMiddleForABestKick) {
    Speedometer& meter = gauge();
    step(120);
    const float waiting = meter.GetSpeedRotation();
    EXPECT_LT(waiting, 90.f);
    EXPECT_GT(waiting, 85.f);
    step(30);
    EXPECT_EQ(meter.GetSpeedRotation(), waiting);
    EXPECT_EQ(starmane::kickBand(meter.callstop()).gain, 50.f);
    EXPECT_EQ(GameConstants::getTutorial(), 1);
}

TEST_F(GaugeTest, TapsPushTheNeedleUpAndItFallsBackWithout) {
    Speedometer& meter = gauge();
    meter.mode = Speedometer::TapMode;
    meter.backpuchtime = 0.3f;
    // The taps come six steps apart, about 0.1 s, well within the 0.3 s set above. Pushing the
    // needle up lowers its angle, so below 150 is a gain and above 170 is nearly empty again.
    for (int i = 0; i < 20; ++i) {
        meter.tap();
        step(6);
    }
    const float pushed = meter.GetSpeedRotation();
    EXPECT_LT(pushed, 150.f);
    stepSeconds(3.0);
    EXPECT_GT(meter.GetSpeedRotation(), 170.f);
}

// The target of -40 lies below what the bar can show. The drain has to finish when the fill
// reaches 0; a sequence waiting for -40 would keep running, which the check on the handle would
// reveal.
TEST_F(GaugeTest, AStaminaDrainTowardBelowEmptyEndsAtEmpty) {
    auto& bar = scene().createObject("StaminaBar").addComponent<engine::ui::Image>();
    auto& manager =
        scene().createObject("ActivityManager").addComponent<starmane::ActivityManager>();
    const engine::SequenceHandle drain =
        manager.startSequence(manager.BarDrain(engine::handleTo(bar), -40.f, 100.f));
    stepSeconds(4.0);  // a full bar drains in about 3 s
    EXPECT_EQ(bar.fillAmount(), 0.f);
    EXPECT_FALSE(drain.running());
}

class WallBreakingTest : public starmane::testing::StoreTest {
  protected:
    starmane::WallBreakingManager& ending(int walls) {
        // Stays alive until the function returns, so the walls and the projectile are all linked
        // before the construction scope closes.
        const engine::Scene::Construction building(scene());
        // The ending stands under the act it ends, which carries the act's context.
        engine::SceneObject& act = scene().createObject("Act");
        act.addComponent<starmane::ActivityContext>();
        engine::SceneObject& root = scene().createObject("BreakWallsEnding", &act);
        auto& manager = root.addComponent<starmane::WallBreakingManager>();
        for (int i = 0; i < walls; ++i) {
            engine::SceneObject& wall = scene().createObject("Wall", &root);
            // Walls begin switched off, since the ending is what brings them alive.
            wall.setActive(false);
            manager.Walls.push_back(wall.handle());
        }
        auto& fire =
            scene().createObject("FireProjectile", &root).addComponent<starmane::FireProjectile>();
        fire.spawnPosition = root.handle();
        // The template builds nothing into the blast; it only notes the time since start.
        fire.projectilePrefab = engine::Template(
            "Blast", [this](engine::SceneObject&) { firedAt.push_back(time().time() - start); });
        manager.fireProjectile = engine::handleTo(fire);
        return manager;
    }
    std::vector<double> firedAt;
    double start = 0.0;
};

// The expected times are 3.8 s plus half a second per wall: one wall gives 4.3 and three give 5.3.
// Six seconds covers the longest row.
TEST_F(WallBreakingTest, TheBlastLeavesAfterEveryWallCameAlive) {
    for (const auto& [walls, seconds] :
         std::vector<std::pair<int, double>>{{0, 3.8}, {1, 4.3}, {3, 5.3}}) {
        SCOPED_TRACE(walls);
        firedAt.clear();
        start = time().time();
        ending(walls);
        stepSeconds(6.0);
        // Exactly one blast per row. The test does not remove the endings of earlier rows, so this
        // also shows that none of them fires again.
        ASSERT_EQ(firedAt.size(), 1u);
        EXPECT_NEAR(firedAt.front(), seconds, 0.05);
    }
}

TEST_F(WallBreakingTest, FruitsHeldSetTheMultiplierAndADoubleEndingWinsOnce) {
    engine::SceneObject& hubObject = scene().createObject("GameManager");
    auto& level = scene().createObject("Act 0", &hubObject).addComponent<starmane::Level>();
    auto& hub = hubObject.addComponent<starmane::GameManagerScript>();
    // The level is linked before the first step, so the hub already has it when it begins to run.
    hub.levels.push_back(engine::handleTo(level));
    step();
    // Set before the ending is built; two fruits held give a multiplier of 3.
    hub.DevilFruitCollected = 2;
    starmane::WallBreakingManager& manager = ending(3);
    step();
    EXPECT_EQ(manager.rewardMultiplier(), 3);
    manager.Ending();
    // The second call must not win again, so the current act stays at 1.
    manager.Ending();
    stepSeconds(2.0);
    EXPECT_EQ(GameConstants::getCurrentAct(), 1);
    EXPECT_TRUE(hub.actWon());
    stepSeconds(8.0);  // the blast's own fallback signal changes nothing
    EXPECT_EQ(GameConstants::getCurrentAct(), 1);
}

}  // namespace
