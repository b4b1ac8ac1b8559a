/*
 * Checks which full-screen ad the controller shows for a game state, how missing ads fall back or
 * reload, and how a rewarded viewing ends in a verdict. A test stores a state in AdConstants and
 * calls ChangeState, which takes no argument; the simulated service then holds the ad on screen
 * until the test closes it. Verdicts and notices reach the fixture through subscriptions that
 * stamp them with real time. The last tests cover app-open ads and the rating prompt. Fill rates
 * have to be set before the load they are meant to affect.
 */
#include "platform/ads/SimulatedServices.h"
#include "tests/game/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace starmane::testing {
namespace {

using States = AdConstants::States;
using Method = AdController::RewardsMethod;

class AdFormatsTest : public AdsTest {
  protected:
    // The unit of the ad on screen, or "" when none shows.
    std::string shownUnit() const {
        auto* ad = const_cast<AdFormatsTest*>(this)->ads().showing();
        return ad ? ad->adUnitId() : "";
    }

    // Runs one whole viewing: ask, one frame for the ad to open, note its unit, close it, wait.
    // The unit is read before the close because nothing shows after it. The wait outlasts an
    // interstitial's reload, so the next call can count on a loaded ad.
    std::string askAndSee(AdController& controller, States state) {
        AdConstants::currentState = state;
        controller.ChangeState();
        step();
        const std::string unit = shownUnit();
        ads().closeShowing();
        // Past the reload of what was shown (an interstitial takes 3.5 s).
        stepSeconds(4.0);
        return unit;
    }
};

TEST_F(AdFormatsTest, ChangeStateShowsTheFormatOfEachMoment) {
    AdController& controller = readyController();
    const struct {
        States state;
        const char* unit;
    } cases[] = {
        {States::OnGameOver, "unit/interstitial"},
        {States::OnPlaying, "unit/interstitial"},
        {States::OnHalfSummaryMenu, "unit/interstitial"},
        {States::OnBecomeActive, "unit/static"},
        {States::OnMainMenu, "unit/static"},
        {States::OnMoreGames, ""},
        {States::Default, ""},
        {States::OnRewarded, "unit/rewarded"},
        {States::OnRewardedInterstitial, "unit/rewarded-interstitial"},
    };
    // The rows share one controller, so a row also depends on the previous one having closed and
    // reloaded its ad. The three interstitials in a row at the top would fail without that.
    for (const auto& c : cases) {
        EXPECT_EQ(askAndSee(controller, c.state), c.unit) << stateName(c.state);
    }
}

TEST_F(AdFormatsTest, PausesAlternateStaticAndInterstitialStartingWithStatic) {
    AdController& controller = readyController();
    std::vector<std::string> shown;
    for (int pause = 0; pause < 3; ++pause) shown.push_back(askAndSee(controller, States::OnPause));
    EXPECT_EQ(shown, (std::vector<std::string>{"unit/static", "unit/interstitial", "unit/static"}));
}

TEST_F(AdFormatsTest, BecomeActiveShowsNothingWhenSwitchedOff) {
    AdController& controller = readyController();
    controller.showAdsOnBecomeActive = false;
    EXPECT_EQ(askAndSee(controller, States::OnBecomeActive), "");
}

TEST_F(AdFormatsTest, FullScreenAdPausesTheGameUntilItCloses) {
    AdController& controller = readyController();
    AdConstants::currentState = States::OnMainMenu;
    controller.ChangeState();
    step();
    EXPECT_EQ(time().timeScale(), 0.f);
    EXPECT_TRUE(AdConstants::IsAdWasShowing);
    ads().closeShowing();
    step();
    EXPECT_EQ(time().timeScale(), 1.f);
}

TEST_F(AdFormatsTest, InterstitialNotReadyIsRetriedTwoSecondsAfterTheAsk) {
    // Set before the controller is built, so its start-up load already comes back empty and the
    // ask finds no interstitial.
    ads().settings().fillByAdUnit["unit/interstitial"] = 0.f;
    AdController& controller = readyController();
    const auto before = loadTimes("unit/interstitial").size();
    AdConstants::currentState = States::OnPlaying;
    const double asked = time().realTime();
    controller.ChangeState();
    stepSeconds(4.0);
    const auto times = loadTimes("unit/interstitial");
    ASSERT_EQ(times.size(), before + 1);
    // Two seconds of delay, one of the interstitial's own.
    EXPECT_NEAR(times.back() - asked, 3.0, 0.1);
    EXPECT_EQ(shownUnit(), "");
}

// Which rewarded format fills decides what a rewarded request shows.
TEST_F(AdFormatsTest, RewardedFormatsFallBackToEachOtherThenToTheNotice) {
    const struct {
        bool rewardedFills, interstitialFills;
        States asked;
        const char* shown;  // "" : the no-video notice instead
    } cases[] = {
        {true, true, States::OnRewarded, "unit/rewarded"},
        {false, true, States::OnRewarded, "unit/rewarded-interstitial"},
        {false, false, States::OnRewarded, ""},
        {true, true, States::OnRewardedInterstitial, "unit/rewarded-interstitial"},
        {true, false, States::OnRewardedInterstitial, "unit/rewarded"},
        {false, false, States::OnRewardedInterstitial, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rewarded " << c.rewardedFills << ", interstitial "
                                          << c.interstitialFills << ", " << stateName(c.asked));
        // Both rates are fixed before the row's controller is built, because its start-up loads
        // decide which formats are ready.
        ads().settings().fillByAdUnit["unit/rewarded"] = c.rewardedFills ? 1.f : 0.f;
        ads().settings().fillByAdUnit["unit/rewarded-interstitial"] =
            c.interstitialFills ? 1.f : 0.f;
        AdsTest::resetStatics();
        if (engine::SceneObject* old = scene().find("Ads")) scene().destroy(*old);
        AdController& controller = readyController();
        // The verdict lists belong to the fixture and grow across rows; only the difference counts
        // for this one.
        const auto noVideosBefore = verdicts().noVideo.size();
        AdConstants::currentState = c.asked;
        const double asked = time().realTime();
        controller.ChangeState();
        step();
        EXPECT_EQ(shownUnit(), c.shown);
        // The notice is due a quarter second after the ask, so half a second is enough to see it
        // and to catch a second one close behind.
        if (*c.shown == '\0') {
            stepSeconds(0.5);
            const auto& noVideo = verdicts().noVideo;
            ASSERT_EQ(noVideo.size(), noVideosBefore + 1);
            EXPECT_NEAR(noVideo.back() - asked, 0.25, 0.02);
        }
        ads().closeShowing();
        // Rewarded formats ask again 2 s after a close and load in half a second, so 3 s lets that
        // finish before the row's object is destroyed.
        stepSeconds(3.0);
    }
}

TEST_F(AdFormatsTest, AfterAFallBackBothRewardedFormatsReload) {
    ads().settings().fillByAdUnit["unit/rewarded"] = 0.f;
    AdController& controller = readyController();
    AdConstants::currentState = States::OnRewarded;
    controller.ChangeState();
    step();
    ASSERT_EQ(shownUnit(), "unit/rewarded-interstitial");
    EXPECT_FALSE(controller.rewardedAd) << "the unfilled rewarded ad was destroyed";
    EXPECT_FALSE(controller.isRewardedAdBeingRequested);
    const auto rewardedBefore = loadTimes("unit/rewarded").size();
    const auto interstitialBefore = loadTimes("unit/rewarded-interstitial").size();
    const double closed = time().realTime();
    ads().closeShowing();
    stepSeconds(3.0);
    ASSERT_EQ(loadTimes("unit/rewarded").size(), rewardedBefore + 1);
    ASSERT_EQ(loadTimes("unit/rewarded-interstitial").size(), interstitialBefore + 1);
    EXPECT_NEAR(loadTimes("unit/rewarded").back() - closed, 2.0, 0.1);
    EXPECT_NEAR(loadTimes("unit/rewarded-interstitial").back() - closed, 2.0, 0.1);
}

// How the player leaves a rewarded ad, and when the reward is reported.
struct Viewing {
    const char* name;
    double closeAt;  // seconds after the ad opened; the ad pays at 3 s
    bool earnedAfterClose = false;
    bool appPauses = true;  // the platform sends the app to the background while it shows
};

// The fields gave and cancelled are the numbers of verdicts expected from this viewing. With both
// at zero the row expects silence and decidedAfterClose is not looked at.
struct DecisionCase {
    Method method;
    Viewing viewing;
    int gave;
    int cancelled;
    double decidedAfterClose;  // when exactly one verdict is expected
};

// EveryFrame and OnResume rows decide 0.25 s after the close. OnResume needs the app to come back
// from the background, so without that pause it gives no verdict. OnGaveReward counts from the
// reward instead: paid at 3.0 s, it decides at 3.25 s, which is 0.15 s after a close at 3.1 s.
// With a close at 4.0 s the ad is still up at 3.25 s, and the row expects no verdict. An early
// close under this method gives none either, not even a cancellation.
TEST_F(AdFormatsTest, RewardDecisionGivesExactlyOneVerdictAtTheRightTime) {
    const DecisionCase cases[] = {
        {Method::EveryFrame, {"watched, then closed", 3.5}, 1, 0, 0.25},
        {Method::EveryFrame, {"closed early", 1.0}, 0, 1, 0.25},
        {Method::EveryFrame, {"reward reported after the close", 3.5, true}, 1, 0, 0.25},
        {Method::OnResume, {"watched, then closed", 3.5}, 1, 0, 0.25},
        {Method::OnResume, {"closed early", 1.0}, 0, 1, 0.25},
        {Method::OnResume, {"no return from the background", 3.5, false, false}, 0, 0, 0.0},
        {Method::OnGaveReward, {"closed 0.1 s after the reward", 3.1}, 1, 0, 0.15},
        {Method::OnGaveReward, {"closed 1 s after the reward", 4.0}, 0, 0, 0.0},
        {Method::OnGaveReward, {"closed early", 1.0}, 0, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "method " << static_cast<int>(c.method) << ": " << c.viewing.name);
        if (engine::SceneObject* old = scene().find("Ads")) scene().destroy(*old);
        AdsTest::resetStatics();
        AdController& controller = readyController();
        controller.rewardMethod = c.method;
        // A rate of 1 or 0 takes chance out: the late report either happens on this viewing or
        // cannot happen.
        ads().settings().earnedAfterCloseRate = c.viewing.earnedAfterClose ? 1.f : 0.f;
        ads().setPauseAppWhileShowing(c.viewing.appPauses);
        Verdicts& verdicts = this->verdicts();
        const auto gaveBefore = verdicts.gave.size();
        const auto cancelledBefore = verdicts.cancelled.size();

        AdConstants::currentState = States::OnRewarded;
        controller.ChangeState();
        step();
        ASSERT_EQ(shownUnit(), "unit/rewarded");
        stepSeconds(c.viewing.closeAt);
        const double closed = time().realTime();
        ads().closeShowing();
        stepSeconds(2.0);

        EXPECT_EQ(verdicts.gave.size() - gaveBefore, static_cast<std::size_t>(c.gave));
        EXPECT_EQ(verdicts.cancelled.size() - cancelledBefore,
                  static_cast<std::size_t>(c.cancelled));
        const auto& decided = c.gave ? verdicts.gave : verdicts.cancelled;
        if (c.gave + c.cancelled == 1) {
            EXPECT_NEAR(decided.back() - closed, c.decidedAfterClose, 0.06);
        }
    }
}

TEST_F(AdFormatsTest, LateRewardOfOneAdNeverPaysTheNext) {
    AdController& controller = readyController();
    Verdicts& verdicts = this->verdicts();
    AdConstants::currentState = States::OnRewarded;
    controller.ChangeState();
    step();
    // A separate handle keeps hold of this ad, as controller.rewardedAd moves on to its successor
    // after the reload.
    engine::Handle<engine::ads::FullScreenAd> first = controller.rewardedAd;
    stepSeconds(1.0);
    ads().closeShowing();
    stepSeconds(0.5);
    ASSERT_EQ(verdicts.cancelled.size(), 1u);
    // The service reports the first ad's reward long after its verdict.
    ASSERT_TRUE(first);
    first->onEarned.raise({"Reward", 1.0});
    // Long enough for the next rewarded ad to load. The state is still OnRewarded, so the second
    // ask needs no new assignment.
    stepSeconds(3.0);

    controller.ChangeState();
    step();
    ASSERT_EQ(shownUnit(), "unit/rewarded");
    stepSeconds(1.0);
    ads().closeShowing();
    stepSeconds(0.5);
    // The second viewing is also closed before its payout at 3 s; a reward carried over from the
    // first would turn its cancellation into a payment.
    EXPECT_TRUE(verdicts.gave.empty());
    EXPECT_EQ(verdicts.cancelled.size(), 2u);
}

TEST_F(AdFormatsTest, RewardedAdThatFailsToOpenGivesTheNoticeAtOnce) {
    AdController& controller = readyController();
    ads().settings().showFailureRate = 1.f;
    Verdicts& verdicts = this->verdicts();
    AdConstants::currentState = States::OnRewarded;
    const double asked = time().realTime();
    controller.ChangeState();
    step(2);
    ASSERT_EQ(verdicts.noVideo.size(), 1u);
    // The bound lies below the quarter second that a notice takes when no ad is loaded, so it
    // tells the two paths apart.
    EXPECT_LT(verdicts.noVideo[0] - asked, 0.1);
}

TEST_F(AdFormatsTest, NoConnectionGivesOneNoticeAndNoLoad) {
    AdController& controller = readyController();
    // Loaded ads are at hand when the network drops, so the notice comes from the missing
    // connection and not from an empty slot.
    network().up = false;
    Verdicts& verdicts = this->verdicts();
    const auto loadsBefore = ads().loadRequests().size();
    AdConstants::currentState = States::OnRewarded;
    controller.ChangeState();
    controller.ChangeState();  // a second ask before the first notice: still one notice
    stepSeconds(3.0);
    EXPECT_EQ(verdicts.noVideo.size(), 1u);
    EXPECT_EQ(reported("Ads_Analysis"), (std::vector<std::string>{"NO_REWARD"}));
    EXPECT_EQ(ads().loadRequests().size(), loadsBefore);
}

TEST_F(AdFormatsTest, DestroyedAdReadsNullAndItsFormatLoadsAgain) {
    AdController& controller = readyController();
    engine::Handle<engine::ads::FullScreenAd> loaded = controller.rewardedAd;
    ads().settings().fillByAdUnit["unit/rewarded"] = 0.f;
    controller.RequestAndLoadRewardedAd();
    EXPECT_FALSE(loaded) << "the replaced ad reads null";
    ASSERT_TRUE(controller.isRewardedAdBeingRequested);
    // A request while the rewarded ad loads falls back to the rewarded interstitial and
    // destroys the loading ad; that must not leave its format marked as loading for good.
    AdConstants::currentState = States::OnRewarded;
    controller.ChangeState();
    step();
    ASSERT_EQ(shownUnit(), "unit/rewarded-interstitial");
    EXPECT_FALSE(controller.rewardedAd);
    EXPECT_FALSE(controller.isRewardedAdBeingRequested);
    // Fill is restored before the close, because the reload must succeed: 2 s of delay plus half a
    // second of loading fit into the 3 s below.
    ads().settings().fillByAdUnit["unit/rewarded"] = 1.f;
    ads().closeShowing();
    stepSeconds(3.0);
    EXPECT_TRUE(controller.rewardedAd && controller.rewardedAd->isLoaded());
}

TEST_F(AdFormatsTest, AppOpenAdLoadsOnTheFirstReturnAndShowsOnALaterOne) {
    AdController& controller = readyController();
    // Each pair of true and false is one trip to the background and back. The first return finds
    // no open ad and only starts loading one; the 2 s cover that load.
    engine().setPaused(true);
    engine().setPaused(false);
    stepSeconds(2.0);
    ASSERT_TRUE(controller.openAd);
    engine().setPaused(true);
    engine().setPaused(false);
    step();
    EXPECT_EQ(shownUnit(), "unit/open");
    ads().closeShowing();
    stepSeconds(2.0);

    // Coming back from a full-screen ad never shows one; the next return does.
    AdConstants::currentState = States::OnMainMenu;
    controller.ChangeState();
    step();
    ASSERT_EQ(shownUnit(), "unit/static");
    ads().closeShowing();
    step();
    EXPECT_EQ(shownUnit(), "");
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
    // Only one frame follows, too short for a load, so the open ad must have been loaded again
    // since the first was closed.
    engine().setPaused(true);
    engine().setPaused(false);
    step();
    EXPECT_EQ(shownUnit(), "unit/open");
}

TEST_F(AdFormatsTest, RatePromptAsksForAReviewUntilThePlayerHasRated) {
    auto& review = engine().services().emplace<engine::ads::InAppReview, platform::SimulatedReview>(
        engine().dispatcher());
    AdController& controller = readyController();
    int asked = 0;
    auto listen = AdController::reviewDialogMethod.subscribe([&] { ++asked; });
    controller.PromptRateMenu(true);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(controller.iapInstance);
    EXPECT_TRUE(controller.iapInstance->reviewing());
    stepSeconds(0.5);
    EXPECT_EQ(review.launches(), 1);
    EXPECT_FALSE(controller.iapInstance->reviewing());
    AdConstants::userHasRatedApp();
    // The default passed is 1, so a key that was never written cannot pass for the stored 0.
    EXPECT_EQ(store().getInt("RATE_KEY", 1), 0);
    controller.PromptRateMenu(true);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(time().timeScale(), 1.f) << "after rating, not even a pause";
}

TEST_F(AdFormatsTest, ReviewThatThePlatformCannotOfferStopsQuietly) {
    auto& review = engine().services().emplace<engine::ads::InAppReview, platform::SimulatedReview>(
        engine().dispatcher());
    review.failRequests = true;
    AdController& controller = readyController();
    controller.PromptRateMenu(false);
    stepSeconds(0.5);
    EXPECT_EQ(review.launches(), 0);
    EXPECT_FALSE(controller.iapInstance->reviewing());
}

TEST_F(AdFormatsTest, RatePromptWithoutAReviewerPausesForTheCallersDialog) {
    AdController& controller = makeController(/*withRouter=*/false);
    controller.PromptRateMenu(false);
    // The argument decides whether the prompt freezes the game: false leaves the time scale at 1,
    // true sets it to 0 within the call, as no frame runs here.
    EXPECT_EQ(time().timeScale(), 1.f);
    controller.PromptRateMenu(true);
    EXPECT_EQ(time().timeScale(), 0.f);
}

}  // namespace
}  // namespace starmane::testing
