// The summary's multiplier needle: its marks, its swing, and the video paying what it stopped at.
#include "game/bonus/RewardMultiplier.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelComplete.h"
#include "tests/content/menus/MenuWithAdsFixture.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace starmane::testing {
namespace {

TEST(RewardNeedleMarks, EachFifthOfTheSwingIsAMultiplier) {
    const struct {
        float phase;
        int mark;
    } cases[] = {{0.f, 2},   {0.19f, 2}, {0.21f, 3}, {0.5f, 4}, {0.61f, 5},
                 {0.99f, 6}, {1.f, 6},   {-1.f, 2},  {2.f, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(RewardMultiplier::markAt(c.phase), c.mark) << c.phase;
    }
}

class RewardNeedleTest : public MenuWithAdsTest {
  protected:
    RewardNeedleTest() { LevelComplete::FromLC = false; }

    // The first act won, its summary open with the reward panel.
    LevelComplete& summary() {
        enterMenu();
        store().setInt("EPISODE", 0);
        store().setInt("CurrentActivity", 1);
        engine().scenes().loadScene("GamePlay");
        step(2);
        GameManagerScript& hub = *GameManagerScript::instance.get();
        stepSeconds(0.5);
        hub.OnlevelComplitionBE();
        hub.OnlevelComplitionFE();
        stepSeconds(5.5);
        if (ads().showing()) {
            ads().closeShowing();
            stepSeconds(0.5);
        }
        EXPECT_TRUE(LevelComplete::instance);
        return *LevelComplete::instance.get();
    }

    RewardMultiplier& needle() {
        return *scene()
                    .findPath("ActivityCompleted(Clone)/Panel/RewardPanel/RewardMultiplier")
                    ->getComponent<RewardMultiplier>();
    }
};

// The needle swings through every mark and back, the reward text following it; pressed at 4×
// on a reward of 20, the video pays 80 and the needle stays where it stopped.
TEST_F(RewardNeedleTest, TheDoubleButtonStopsTheNeedleAndTheVideoPaysItsMultiplier) {
    LevelComplete& panel = summary();
    panel.RewardAmount = 20;
    RewardMultiplier& swing = needle();
    std::vector<int> seen;
    for (int i = 0; i < 200 && seen.size() < 9; ++i) {
        step();
        if (seen.empty() || seen.back() != panel.RewardMultiplayer) {
            seen.push_back(panel.RewardMultiplayer);
        }
    }
    ASSERT_EQ(seen.size(), 9u);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(std::abs(seen[i] - seen[i - 1]), 1) << "mark by mark, " << i;
    }
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()), (std::set<int>{2, 3, 4, 5, 6}));
    while (panel.RewardMultiplayer != 4) step();
    EXPECT_EQ(panel.RewardText->text, "80");
    const int before = GameConstants::getGems();
    step();
    ASSERT_TRUE(engine::ui::tapPath(
        scene(), "ActivityCompleted(Clone)/Panel/RewardPanel/DoubleCoinsButton"));
    EXPECT_TRUE(swing.stopped());
    stepSeconds(1.0);
    watchShowingVideo();
    EXPECT_EQ(panel.RewardMultiplayer, 4);
    EXPECT_EQ(GameConstants::getGems() - before, 80);
}

}  // namespace
}  // namespace starmane::testing
