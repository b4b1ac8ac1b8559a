// The bot gives up with a clear error, and ends the run, when it gets nowhere.
#include "engine/core/Log.h"
#include "game/autoplay/Autoplayer.h"
#include "tests/support/SceneTest.h"

#include <memory>
#include <string>
#include <vector>

namespace starmane::testing {
namespace {

using autoplay::Autoplayer;

// Always in charge; its progress climbs by `rate` per frame (0: it gets nowhere).
class Busy : public autoplay::AutoplayStrategy {
  public:
    explicit Busy(double rate) : rate_(rate) {}
    std::string_view name() const override { return "busy"; }
    bool applies(engine::Scene&) override { return true; }
    // The bot sees movement only through this sum: a rate of 0.0 leaves progress flat however
    // often the strategy acts, while 1.0 changes it on each call.
    void act(engine::Scene&, float) override { progress_ += rate_; }
    double progress(engine::Scene&) const override { return progress_; }
    // The idle error is expected to carry this text in parentheses after the strategy's name.
    std::string trouble() const override { return "pressing on"; }

  private:
    double rate_;
    double progress_ = 0.0;
};

class AutoplayerTest : public SceneTest {};

TEST_F(AutoplayerTest, GivesUpWhenNothingMovesOrNoActIsWon) {
    struct Case {
        const char* what;
        std::vector<double> strategies;  // progress rates of the strategies it has
        double givesUpAfter;
        std::string error;
    };
    // Two limits compete: 5 s without progress and 12 s without a won act. No strategy, or a flat
    // one, meets the 5 s limit first; a rate of 1.0 keeps resetting that one, so the 12 s limit
    // ends the run.
    const Case cases[] = {
        {"nothing to do", {}, 5.0, "no progress for 5 s in scene \"\" with nothing to do"},
        {"no progress",
         {0.0},
         5.0,
         "no progress for 5 s in scene \"\" with strategy \"busy\" (pressing on)"},
        {"no win", {1.0}, 12.0, "no act won for 12 s, in scene \"\" with strategy \"busy\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<autoplay::StrategyPointer> strategies;
        for (const double rate : c.strategies) strategies.push_back(std::make_unique<Busy>(rate));
        Autoplayer bot(engine(), std::move(strategies),
                       {.acts = std::nullopt, .idleSeconds = 5.0, .actSeconds = 12.0});
        // The cases share one engine whose clock runs on, so each measures from its own start.
        const double start = time().realTime();
        while (!bot.stuck() && time().realTime() - start < 30.0) step();
        // A bot that never gave up would leave the loop at the 30 s cap and miss 5 or 12 here.
        EXPECT_NEAR(time().realTime() - start, c.givesUpAfter, 0.1);
        EXPECT_NE(bot.record().stuck.find(c.error), std::string::npos) << bot.record().stuck;
        EXPECT_TRUE(engine().quitRequested());
        EXPECT_TRUE(bot.record().actsWon.empty());
    }
}

}  // namespace
}  // namespace starmane::testing
