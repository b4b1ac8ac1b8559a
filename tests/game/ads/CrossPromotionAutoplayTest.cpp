// With no ad to fill, our card stands in at the act start: the bot closes it and plays on.
#include "game/ads/AdConstants.h"
#include "game/ads/CrossPromoManager.h"
#include "game/autoplay/Autoplayer.h"
#include "platform/ads/InstallAds.h"
#include "platform/navigation/InstallNavigation.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <algorithm>

namespace starmane::testing {
namespace {

class CrossPromotionAutoplayTest : public GameScenesTest {
  protected:
    CrossPromotionAutoplayTest() {
        // AdConstants and seq_CrossPromo are static, so values left by an earlier test in the same
        // process would carry over; both start fresh before the ads are installed.
        AdConstants::resetForNewRun();
        CrossPromoManager::seq_CrossPromo = 0;
        platform::installNavigation(engine());
        platform::installAds(engine(), {0.f, true, 1});
    }
    void TearDown() override {
        GameScenesTest::TearDown();
        AdConstants::resetForNewRun();
    }
};

TEST_F(CrossPromotionAutoplayTest, TheBotClosesTheCardAndWinsTheFirstAct) {
    engine().scenes().loadScene("AdBoot");
    while (engine().scenes().activeSceneName() != "OpeningCutscene" && time().realTime() < 10.0) {
        step();
    }
    ASSERT_TRUE(CrossPromoManager::instance) << "the boot scene's ad object promotes";
    // The card of the launch's first menu covers the calendar it opens.
    enterMenuWithCalendar();
    autoplay::Autoplayer bot(engine(),
                             {.acts = std::nullopt, .idleSeconds = 45.0, .actSeconds = 300.0});
    while (!bot.stuck() && bot.record().actsWon.empty() && time().realTime() < 240.0) step();
    ASSERT_FALSE(bot.stuck()) << bot.record().stuck;
    ASSERT_EQ(bot.record().actsWon.size(), 1u);
    const auto& strategies = bot.record().actsWon.front().strategies;
    for (const char* strategy : {"cross promotion", "daily rewards"}) {
        EXPECT_NE(std::find(strategies.begin(), strategies.end(), strategy), strategies.end())
            << strategy;
    }
    EXPECT_EQ(CrossPromoManager::instance.get()->CPObbject1(), nullptr);
}

}  // namespace
}  // namespace starmane::testing
