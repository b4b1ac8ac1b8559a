// The charge-magic act as it is played: the second act of the first episode, its unicorn
// walked onto the spring's standing point and the HUD's kick button tapped.
#include "content/i18n/Terms.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "game/activities/charge_magic/Act3.h"
#include "game/activities/gauge/Speedometer.h"
#include "game/autoplay/Autoplayer.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "game/unicorn/Stats.h"
#include "tests/support/GamePlayTest.h"

#include <cmath>
#include <memory>

namespace starmane::testing {
namespace {

// Tests call startTheAct(), then reachTheSpring(), then tapFor() or plain steps. The accessors
// look everything up through `hub` at each call, so they hold no pointers of their own to objects
// the act may replace or remove.
class ChargeMagicTest : public GamePlayTest {
  protected:
    // Has to run before any other helper, as it sets `hub`. It returns void because the ASSERT
    // macros need that; a failed one leaves only this helper, not the test that called it.
    void startTheAct() {
        store().setInt("CurrentTut", 3);
        hub = &loadAct(0, 2);
        stepSeconds(0.3);
        ASSERT_NE(activity(), nullptr);
    }

    // Null until an act is loaded, and also when the loaded act has no Act3 in it, which is what
    // startTheAct() checks for. Callers after that dereference it unchecked.
    Act3* activity() const {
        return hub && hub->CurrentAct ? hub->CurrentAct->getComponentInChildren<Act3>() : nullptr;
    }
    HUDScript& hud() const { return *hub->HUDObject->getComponent<HUDScript>(); }
    Speedometer& gauge() const { return *hud().speedometer->getComponent<Speedometer>(); }
    float objectiveFill() const { return hud().Objectivebar->fillAmount(); }
    // Folds whole counts and loose bits into one number, so spending that breaks into a whole
    // count is still a plain difference. With 5 bits to a count, going from 2 counts and 1 bit to
    // 1 count and 2 bits is 11 to 7, a drop of 4.
    static int energyBits() {
        return UniversalHealthManger::GetHealthCount() *
                   UniversalHealthManger::MaxHealthBitsAllowedPerCount() +
               UniversalHealthManger::GetHealthBits();
    }
    // A missing Stats or Magic object reads as not glowing, so an EXPECT_FALSE on this alone does
    // not prove that the glow exists.
    bool unicornGlows() const {
        const auto* stats = hub->currentPlayer->getComponent<Stats>();
        return stats && stats->Magic && stats->Magic->activeSelf();
    }

    // The unicorn walks into the activity's trigger and settles until the charge begins.
    void reachTheSpring() {
        hub->currentPlayer->transform().setPosition(
            activity()->standingPostion->transform().position());
        // Waits for the state rather than for a fixed time, since settling takes several frames.
        // The cap of 300 frames keeps a charge that never begins from hanging the test; the assert
        // below then reports it.
        for (int i = 0; i < 300 && !activity()->charging(); ++i) step();
        ASSERT_TRUE(activity()->charging());
    }

    // Taps the kick button every frame it is shown, as fast as a bot would.
    void tapFor(double seconds) {
        // Measured in game time, so each step() has to move the clock on or the loop would not
        // end.
        const double end = time().time() + seconds;
        while (time().time() < end) {
            // Checked anew each frame because the button goes away during play. Frames without it
            // are still stepped, so tapFor() also lets the cast and the win run out.
            if (hud().speedometerButton->activeInHierarchy()) {
                const auto tapped = engine::ui::tapObject(*hud().speedometerButton);
                ASSERT_TRUE(tapped) << tapped.reason;
            }
            step();
        }
    }

    // The fewest frames at this step in which the bar, closing on 1.1 at `fillspeed`, reaches
    // full from empty.
    static double fewestSecondsToFill(float fillspeed, double dt) {
        // The gap to 1.1 shrinks by the factor 1 - fillspeed * dt each frame. It starts at 1.1 and
        // is 0.1 when the bar is full, so the factor's power must fall to 1/11. With fillspeed *
        // dt = 0.01 that is 2.3979 / 0.01005 = 238.6, rounded up to 239 frames, or about 3.98 s at
        // 60 frames a second. The product must lie between 0 and 1 for the logarithm to work.
        const double frames = std::ceil(std::log(1.0 / 11.0) / std::log(1.0 - fillspeed * dt));
        return frames * dt;
    }

    GameManagerScript* hub = nullptr;
};

TEST_F(ChargeMagicTest, TheActShowsTheGaugeInTapModeAndTappingTheKickButtonWinsIt) {
    startTheAct();
    EXPECT_FALSE(activity()->MagicWater->activeSelf()) << "the spring is dry";
    EXPECT_EQ(scene().findWithTag("EndingPoint"), activity()->vfx.get())
        << "the HUD leads the unicorn to the standing point";
    reachTheSpring();
    EXPECT_FALSE(activity()->vfx) << "the marker went on arrival";
    EXPECT_TRUE(hud().speedometer->activeInHierarchy());
    EXPECT_EQ(gauge().mode, Speedometer::TapMode);
    EXPECT_FALSE(hud().speedometer->transform().child(0).object().activeSelf())
        << "the kick bands are hidden";
    EXPECT_TRUE(hud().speedometerButton->activeInHierarchy());
    EXPECT_TRUE(hud().ObjectiveBG->activeInHierarchy());
    EXPECT_EQ(GameConstants::getTutorial(), 4);
    // Read only after arrival, so the difference at the end covers the charge and nothing spent on
    // the way to it.
    const int energy = energyBits();

    // Long enough for a visible charge but short of the win, so the states in between can be
    // checked.
    tapFor(2.0);
    // The angle gets smaller as the needle rises, so below ChargingAngle means that the bar is
    // filling.
    EXPECT_LT(gauge().currentAngle, Act3::ChargingAngle);
    EXPECT_TRUE(unicornGlows()) << "the unicorn charges while the needle is up";
    EXPECT_GT(objectiveFill(), 0.2f);
    // The label cuts the fraction off instead of rounding: a fill of 0.456 reads 45%.
    EXPECT_EQ(hud().Speedometertxt->text,
              std::to_string(static_cast<int>(std::trunc(objectiveFill() * 100.f))) + "%");

    // Covers the rest of the fill and the cast that follows it, during which there is nothing left
    // to tap.
    tapFor(12.0);
    EXPECT_TRUE(hub->actWon());
    EXPECT_TRUE(activity()->MagicWater->activeSelf()) << "the magic water shows at the cast";
    EXPECT_FALSE(hud().speedometer->activeSelf());
    EXPECT_FALSE(hud().speedometerButton->activeSelf());
    EXPECT_EQ(GameConstants::getCurrentAct(), 3);
    EXPECT_EQ(energyBits(), energy - 4) << "a bit at each quarter of the bar";
}

// Brackets the win from both sides: not yet won two frames before the computed earliest moment,
// but won shortly after it. The lower side catches a charge that runs too fast, the upper side one
// that loses taps.
TEST_F(ChargeMagicTest, TheWinComesNoEarlierThanTheFillAllowsAtAFixedStep) {
    startTheAct();
    reachTheSpring();
    const double chargeStart = time().time();
    // The fill formula counts whole frames, so it needs the same step length that the engine ticks
    // with.
    const double dt = 1.0 / time().targetFrameRate();
    // The bar fills at its fastest, then the cast takes 3 s to the win.
    const double earliest = chargeStart + fewestSecondsToFill(activity()->fillspeed, dt) + 3.0;
    // The two spare frames absorb the last step of tapFor(), which may end slightly past its time.
    tapFor(earliest - chargeStart - 2 * dt);
    EXPECT_FALSE(hub->actWon());
    EXPECT_TRUE(activity()->casting()) << "every tap counted: the bar is full already";
    tapFor(0.5);
    EXPECT_TRUE(hub->actWon());
}

TEST_F(ChargeMagicTest, AFullBarWithNoTapNeverWinsAndAFallenNeedleStopsTheCharge) {
    startTheAct();
    // Set before the charge begins, because the start of the charge is what has to empty the bar.
    // A bar left full would pass for a finished charge without a single tap.
    hud().Objectivebar->setFillAmount(1.f);  // as an image starts
    reachTheSpring();
    stepSeconds(10.0);
    EXPECT_FALSE(hub->actWon());
    EXPECT_EQ(objectiveFill(), 0.f);
    EXPECT_TRUE(hud().Kicktut->activeSelf()) << "the hint asks for taps";

    tapFor(2.0);
    // The needle needs this time to drop past ChargingAngle. Reading the fill any earlier could
    // catch it while still growing, and the exact comparison below would fail.
    stepSeconds(2.0);  // the needle falls back
    EXPECT_GE(gauge().currentAngle, Act3::ChargingAngle);
    EXPECT_FALSE(unicornGlows());
    EXPECT_TRUE(hud().Kicktut->activeSelf());
    const float charged = objectiveFill();
    EXPECT_GT(charged, 0.f);
    stepSeconds(3.0);
    // Exact equality is meant: the bar must neither creep up nor drain while the needle is down.
    EXPECT_EQ(objectiveFill(), charged) << "a fallen needle charges nothing";
    EXPECT_FALSE(activity()->casting());
}

// Repeats the signals in both phases, first during the charge and then during the cast. A restart
// would show in the bar or the energy spent, a second win in the act number.
TEST_F(ChargeMagicTest, TheActIsWonOnceHoweverManySignalsReachIt) {
    startTheAct();
    reachTheSpring();
    const int energy = energyBits();
    tapFor(3.0);
    // The unicorn walking in again and the charge being offered again change nothing.
    activity()->triggerEnter(*hub->currentPlayer);
    // Called directly, as the game would offer the charge, while one is already running.
    activity()->CasteSpell();
    EXPECT_TRUE(activity()->charging());
    EXPECT_GT(objectiveFill(), 0.3f) << "the bar was not emptied again";
    tapFor(8.0);
    // Asserted because the repeated signals below are only worth sending once the cast has begun.
    ASSERT_TRUE(activity()->casting());
    activity()->CasteSpell();
    hub->OnlevelComplitionBE();  // a second win signal from anywhere
    tapFor(2.0);                 // taps after the cast push nothing
    EXPECT_TRUE(hub->actWon());
    EXPECT_EQ(GameConstants::getCurrentAct(), 3);
    // Still one bit for each quarter of a single fill; a bar filled twice would have cost more.
    EXPECT_EQ(energyBits(), energy - 4);
    EXPECT_FALSE(hud().speedometerButton->activeSelf());
}

TEST_F(ChargeMagicTest, StaminaEmptiesToZeroAndStaysThereWhileTheChargeGoesOn) {
    startTheAct();
    // Set after the act is loaded, since the component does not exist before, and ahead of the
    // charge that drains the stamina.
    activity()->StaminaDrainSpeed = 200.f;  // a drain that would overshoot empty in one frame
    reachTheSpring();
    tapFor(1.0);
    EXPECT_EQ(hud().StaminaBar->fillAmount(), 0.f);
    tapFor(11.0);
    EXPECT_EQ(hud().StaminaBar->fillAmount(), 0.f);
    EXPECT_TRUE(hub->actWon()) << "empty stamina does not stop play";
}

// Checks the terms in each language first, then one language on the real HUD, so both a missing
// translation and a label that ignores the language are caught.
TEST_F(ChargeMagicTest, TheActSpeaksEveryLanguageOnItsButtonAndHint) {
    ASSERT_TRUE(content::loadTerms(engine()).empty());
    auto& localization = *engine::i18n::Localization::of(engine());
    for (const auto& language : localization.languages()) {
        ASSERT_TRUE(localization.setLanguage(language.code));
        for (const char* term :
             {"Objective02", "ChargeMagicHint", "ChargeMagicButton", "ChargeMagicWon"}) {
            EXPECT_TRUE(localization.isTranslated(term)) << language.code << " " << term;
        }
    }
    // The loop leaves its last language set. Spanish is chosen before the act starts so that the
    // button and the hint are filled in with it.
    ASSERT_TRUE(localization.setLanguage("es"));
    startTheAct();
    reachTheSpring();
    const auto* label = hud().speedometerButton->getComponentInChildren<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, localization.translate("ChargeMagicButton"));
    EXPECT_EQ(hud().Kicktut->getComponentInChildren<engine::ui::Text>(true)->text,
              localization.translate("ChargeMagicHint"));
}

// The game's bot walks to the spring by the act's marker and plays the gauge by tapping the
// kick button alone.
TEST_F(ChargeMagicTest, TheBotWinsTheActByTappingTheKickButton) {
    startTheAct();
    autoplay::Autoplayer::Settings settings;
    settings.acts = 1;
    // Nothing in the loop calls the bot: it plays as the engine steps, so it has to stay alive
    // until the checks are done.
    const auto bot = std::make_unique<autoplay::Autoplayer>(
        engine(), autoplay::Autoplayer::gameStrategies(engine()), settings);
    // At most 60 rounds of 0.5 s, or 30 s of game time; a win or a stuck bot ends it sooner.
    for (int i = 0; i < 60 && !hub->actWon() && !bot->stuck(); ++i) stepSeconds(0.5);
    EXPECT_TRUE(hub->actWon()) << bot->record().stuck;
    EXPECT_EQ(GameConstants::getCurrentAct(), 3);
}

}  // namespace
}  // namespace starmane::testing
