// The gauge strategy on the real Speedometer and a kick button, as the HUD shows them.
#include "content/activities/gauge/GaugeDial.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/gauge/GaugeAutoplay.h"
#include "game/activities/gauge/Speedometer.h"
#include "game/autoplay/Autoplayer.h"
#include "game/state/GameConstants.h"
#include "tests/support/StoreTest.h"

#include <memory>
#include <vector>

namespace starmane::testing {
namespace {

using autoplay::Autoplayer;

class GaugeAutoplayTest : public StoreTest {
  protected:
    GaugeAutoplayTest() {
        engine::ui::UiSystem::install(engine());
        engine::SceneObject& canvas = engine::ui::widgets::canvas(scene());
        engine::SceneObject& dial = content::buildSpeedometerGauge(canvas);
        dial.setActive(true);
        gauge_ = dial.getComponent<Speedometer>();
        kick_ = &engine::ui::widgets::button(
            canvas, "speedometerButton", {{1.f, 1.f}, {200.f, 200.f}, {-150.f, -150.f}}, "Kick");
    }

    // A bot that knows only the gauge.
    std::unique_ptr<Autoplayer> gaugeBot() {
        std::vector<autoplay::StrategyPointer> strategies;
        strategies.push_back(autoplay::gaugeAutoplay());
        return std::make_unique<Autoplayer>(engine(), std::move(strategies),
                                            Autoplayer::Settings{});
    }

    Speedometer* gauge_ = nullptr;
    engine::ui::Button* kick_ = nullptr;
};

// Each kick stops the needle where it stands; the activity offers the next kick a moment later.
TEST_F(GaugeAutoplayTest, SwingKicksLandInTheBestBandOnTheFirstPlayAndLater) {
    const int tutorials[] = {0, 3};  // the first play's needle waits at the middle; later it swings
    for (const int tutorial : tutorials) {
        SCOPED_TRACE(tutorial);
        GameConstants::updateTutorial(tutorial);
        gauge_->callstart();
        std::vector<float> kicks;
        auto kicked = kick_->onClick.subscribe([this, &kicks] {
            kicks.push_back(gauge_->callstop());
            kick_->object().setActive(false);
            gauge_->startSequence(engine::after(0.5, [this] {
                kick_->object().setActive(true);
                gauge_->callstart();
            }));
        });
        const auto bot = gaugeBot();
        stepSeconds(8.0);
        ASSERT_GE(kicks.size(), 4u);
        for (const float angle : kicks) EXPECT_EQ(kickBand(angle).gain, 50.f) << angle;
    }
}

TEST_F(GaugeAutoplayTest, TapModeKeepsTheNeedleUp) {
    gauge_->mode = Speedometer::TapMode;
    int taps = 0;
    auto tapped = kick_->onClick.subscribe([this, &taps] {
        ++taps;
        gauge_->tap();
    });
    const auto bot = gaugeBot();
    stepSeconds(2.0);     // the climb
    float highest = 0.f;  // the needle's angle falls as it rises: 0 is full
    for (int frame = 0; frame < 120; ++frame) {
        step();
        highest = std::max(highest, gauge_->GetSpeedRotation());
    }
    EXPECT_GT(taps, 20);
    EXPECT_LT(highest, 45.f) << "the needle stays in the top quarter";
}

TEST(BestKickBandTest, IsTheWidestRangeOfTheTopGain) {
    const autoplay::Band band = autoplay::bestKickBand();
    EXPECT_FLOAT_EQ(band.low, 80.f);
    EXPECT_FLOAT_EQ(band.high, 103.f);
}

}  // namespace
}  // namespace starmane::testing
