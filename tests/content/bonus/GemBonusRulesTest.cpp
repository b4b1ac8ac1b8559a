// The gem bonus level's countdown, celebration and end panel on the virtual clock, with the
// ads stack for its rewarded reset.
#include "content/bonus/gems/GemBonusLevel.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/bonus/gems/BonusLevelEndMenuListener.h"
#include "game/bonus/gems/CountdownPulse.h"
#include "game/bonus/gems/GemCollectionManager.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/game/ads/AdsFixture.h"

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

class GemBonusRulesTest : public AdsTest {
  protected:
    GemBonusRulesTest() {
        platform::installPhysics(engine());
        content::registerGemBonusLevel(engine());
        haptics_ = &engine().services().emplace<engine::Haptics, engine::Haptics>();
    }

    // The level, its countdown of `time` units and reset of `reset` units set before it starts.
    GemCollectionManager& startLevel(float time = 25.f, float reset = 25.f) {
        scene().instantiate("GemBonusLevel");
        GemCollectionManager& level = *GemCollectionManager::Instance.get();
        level.Time = time;
        level.ResetTime = reset;
        step();
        return level;
    }
    BonusLevelEndMenuListener& menu() { return *BonusLevelEndMenuListener::Instance.get(); }
    bool panelShown() { return menu().IncreaseTimePanel->activeSelf(); }
    void stepUntilPanel() {
        for (int frame = 0; frame < 60 * 120 && !panelShown(); ++frame) step();
        ASSERT_TRUE(panelShown());
    }
    // Which of reset, skip, close and next are shown, and which may be pressed.
    std::string buttons() {
        std::string shown;
        for (const auto* button : {&menu().ResetTimeButton, &menu().SkipButton, &menu().CloseButton,
                                   &menu().NextButton}) {
            const engine::ui::Button& found = *button->get();
            shown += !found.object().activeSelf() ? '-' : found.interactable ? 'O' : 'x';
        }
        return shown;
    }
    int heavyImpacts() const {
        int heavy = 0;
        for (engine::Impact impact : haptics_->impacts()) heavy += impact == engine::Impact::Heavy;
        return heavy;
    }

  private:
    engine::Haptics* haptics_ = nullptr;
};

// The defaults: 25 … 0, one number every 2 s, a heavy vibration with each of the last eleven
// steps but none with the step that ends the time, the beat from 15 on, never stopped, and the
// celebration 52 s after the start, the end panel 4 s later.
TEST_F(GemBonusRulesTest, TheDefaultCountdownRunsFiftyTwoSecondsToItsCelebration) {
    GemCollectionManager& level = startLevel();
    const double start = time().time();
    const engine::ui::Text& number = *level.CountDownTimer.get();
    const CountdownPulse& pulse = *number.object().getComponent<CountdownPulse>();
    std::vector<std::string> shown{number.text};
    std::vector<double> shownAt{0.0}, heavyAt, pulseAt;
    double celebrationAt = -1.0, panelAt = -1.0;
    int heavy = 0;
    struct Fill {
        double at;
        float fill;
    };
    std::vector<Fill> fills;
    while (time().time() - start < 60.0) {
        step();
        const double now = time().time() - start;
        if (number.text != shown.back()) {
            shown.push_back(number.text);
            shownAt.push_back(now);
        }
        if (heavyImpacts() > heavy) heavyAt.push_back(now);
        heavy = heavyImpacts();
        if (pulse.playing() && pulseAt.empty()) pulseAt.push_back(now);
        if (!level.counting() && celebrationAt < 0.0) celebrationAt = now;
        if (panelShown() && panelAt < 0.0) panelAt = now;
        for (double at : {10.0, 40.0, 51.0}) {
            if (fills.size() < 3 && now >= at && (fills.empty() || fills.back().at < at))
                fills.push_back({at, level.CountDownBarFiller->fillAmount()});
        }
    }
    ASSERT_EQ(shown.size(), 26u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], std::to_string(25 - static_cast<int>(i)));
        EXPECT_NEAR(shownAt[i], 2.0 * static_cast<double>(i), 0.05) << shown[i];
    }
    ASSERT_EQ(heavyAt.size(), 11u) << "11 to 10, …, 1 to 0";
    EXPECT_NEAR(heavyAt.front(), 30.0, 0.05);
    EXPECT_NEAR(heavyAt.back(), 50.0, 0.05);
    ASSERT_EQ(pulseAt.size(), 1u);
    EXPECT_NEAR(pulseAt.front(), 20.0, 0.05) << "the beat starts with 15";
    EXPECT_TRUE(pulse.playing()) << "and is never stopped (30 never shows)";
    EXPECT_NEAR(celebrationAt, 52.0, 0.05);
    EXPECT_NEAR(panelAt, 56.0, 0.05);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_NEAR(fills[0].fill, 0.2f, 1e-4f) << "20 of 25 left";
    EXPECT_NEAR(fills[1].fill, 0.8f, 1e-4f) << "5 left";
    EXPECT_NEAR(fills[2].fill, 1.f, 1e-4f) << "0 left";
    EXPECT_EQ(buttons(), "OOOO") << "the first end panel offers everything";
}

// The count-up runs in real time, so a frozen game still counts; the countdown stands still.
TEST_F(GemBonusRulesTest, TheCountUpRunsInRealTimeWhileAFrozenCountdownWaits) {
    GemCollectionManager& level = startLevel();
    stepSeconds(3.0);
    const float left = level.Time;
    const std::string number = level.CountDownTimer->text;
    const struct {
        int tally;
        std::vector<std::string> counted;
    } cases[] = {
        {0, {"00"}},
        {7, {"00", "01", "02", "03", "04", "05", "06", "07"}},
        {12, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    };
    time().setTimeScale(0.f);
    for (const auto& c : cases) {
        level.TotalGemsCollected = c.tally;
        menu().ShowMenu();
        std::vector<std::string> counted{menu().TotalGemsCollected->text};
        for (int frame = 0; frame < 60; ++frame) {
            step();
            if (menu().TotalGemsCollected->text != counted.back())
                counted.push_back(menu().TotalGemsCollected->text);
        }
        EXPECT_EQ(counted, c.counted) << c.tally;
    }
    EXPECT_EQ(level.Time, left) << "frozen";
    EXPECT_EQ(level.CountDownTimer->text, number);
}

// One reset for one video: the buttons wait for its outcome, the countdown starts again with
// the reset's units (the bar scaled to the first), and the next time up offers Next only.
TEST_F(GemBonusRulesTest, OneResetForOneVideoThenNextOnly) {
    readyController();
    GemCollectionManager& level = startLevel(3.f, 2.f);
    stepUntilPanel();
    menu().ResetTimeButton->click();
    EXPECT_TRUE(menu().awaitingVideo());
    EXPECT_EQ(buttons(), "xxxx") << "locked until the video's outcome";
    menu().CloseButton->click();
    EXPECT_TRUE(menu().CountdownPanel->activeSelf()) << "a locked Close does nothing";
    watchShowingVideo();
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(level.counting());
    EXPECT_EQ(level.Time, 2.f);
    EXPECT_NEAR(level.CountDownBarFiller->fillAmount(), 1.f / 3.f, 1e-4f);
    stepUntilPanel();
    EXPECT_EQ(reported("MenuType"), std::vector<std::string>{"BONUS_LEVEL_RESET_TIME_SUCCESS"});
    EXPECT_EQ(buttons(), "---O");
    menu().ReceiveVideoAdReward();
    EXPECT_FALSE(level.counting()) << "no second reset";
}

// A cancelled video or none at all unlocks the panel; after Close the panel comes back with
// Next only 4 s later, and a reset paid after Close is not applied.
TEST_F(GemBonusRulesTest, NoOrACancelledVideoUnlocksAndAResetAfterCloseIsIgnored) {
    ads().settings().fillByAdUnit["unit/rewarded-interstitial"] = 0.f;
    readyController();
    GemCollectionManager& level = startLevel(1.f);
    stepUntilPanel();
    menu().ResetTimeButton->click();
    ASSERT_TRUE(menu().awaitingVideo());
    // From now on the network has no video to give.
    ads().settings().fillByAdUnit["unit/rewarded"] = 0.f;
    stepSeconds(1.0);
    ads().closeShowing();  // before the video's end: no reward
    stepSeconds(1.0);
    EXPECT_FALSE(menu().awaitingVideo());
    EXPECT_EQ(buttons(), "OOOO");
    EXPECT_FALSE(level.counting());

    menu().ResetTimeButton->click();
    stepSeconds(2.0);
    EXPECT_FALSE(menu().awaitingVideo()) << "no video: nothing to wait for";
    EXPECT_EQ(buttons(), "OOOO");

    menu().CloseButton->click();
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(menu().CountdownPanel->activeSelf());
    menu().ReceiveVideoAdReward();
    EXPECT_FALSE(level.counting()) << "the offer closed with the panel";
    stepSeconds(3.9);
    EXPECT_FALSE(panelShown());
    stepSeconds(0.2);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(buttons(), "---O");
}

// Times that are not whole numbers still end; a level given no time ends without an offer, and
// its bar reads as no time left rather than dividing by zero.
TEST_F(GemBonusRulesTest, PartUnitsEndAndALevelWithoutTimeEndsWithoutAnOffer) {
    const struct {
        float time;
        double endsAfter;
        const char* buttons;
    } cases[] = {{2.5f, 6.0, "OOOO"}, {0.5f, 2.0, "OOOO"}, {0.f, 2.0, "---O"}, {-2.f, 0.0, "---O"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        engine::SceneObject& made = *scene().instantiate("GemBonusLevel");
        GemCollectionManager& level = *GemCollectionManager::Instance.get();
        level.Time = c.time;
        step();
        const double start = time().time();
        while (level.counting() && time().time() - start < 10.0) step();
        EXPECT_NEAR(time().time() - start, c.endsAfter, 0.05);
        EXPECT_GE(level.CountDownBarFiller->fillAmount(), 0.f);
        EXPECT_LE(level.CountDownBarFiller->fillAmount(), 1.f);
        stepUntilPanel();
        EXPECT_EQ(buttons(), c.buttons);
        scene().destroy(made);
        step();
    }
    EXPECT_EQ(GemCollectionManager::barFill(1.f, 0.f), 1.f);
    EXPECT_EQ(GemCollectionManager::barFill(0.5f, 2.f), 0.75f);
}

}  // namespace
}  // namespace starmane::testing
