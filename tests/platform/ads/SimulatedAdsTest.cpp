/*
 * Drives the simulated ad service through a stepped engine and checks which callbacks an ad fires
 * and in what order, how a full-screen ad stops and restores game time, and how banners, consent
 * and seeded randomness behave. The fixture registers the service as an engine system, so loads
 * and viewings move on as the tests step time. Callbacks are written as words into one shared list
 * that the tests compare with the expected sequence. The last tests cover the store page,
 * installed apps, device readings and review flow, which need no engine fixture.
 */
#include "platform/ads/SimulatedAds.h"

#include "engine/ads/AdOverlay.h"
#include "engine/ui/Widgets.h"
#include "platform/ads/SimulatedServices.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace starmane::testing {
namespace {

namespace ads = engine::ads;

class SimulatedAdsTest : public SceneTest {
  protected:
    // The two durations are fixed here whatever the caller passes, and the waits in the tests are
    // chosen around them. Each call destroys the previous service when service_ is reassigned, so
    // a test that calls this in a loop must first take the old one out of the engine.
    platform::SimulatedAds& service(platform::SimulatedAdsSettings settings = {}) {
        settings.loadSeconds = 0.5;
        settings.adSeconds = 2.0;
        service_ = std::make_unique<platform::SimulatedAds>(engine(), settings);
        engine().addSystem(*service_);
        return *service_;
    }
    // service_ belongs to the derived fixture and is destroyed before the SceneTest part, so the
    // engine has to let go of it here.
    void TearDown() override {
        SceneTest::TearDown();
        if (service_) engine().removeSystem(*service_);
    }

    // Records every callback of an ad as one word each.
    std::vector<std::string>& record(ads::FullScreenAd& ad) {
        // The lambdas write to the fixture's list, so several recorded ads share one sequence, and
        // a test with several cases clears it between them.
        ad.onLoaded.subscribe(keeper(), [this] { events.push_back("loaded"); });
        ad.onLoadFailed.subscribe(
            keeper(), [this](const std::string& why) { events.push_back("failed:" + why); });
        ad.onOpening.subscribe(keeper(), [this] { events.push_back("opening"); });
        ad.onShowFailed.subscribe(keeper(),
                                  [this](const std::string&) { events.push_back("showFailed"); });
        ad.onClosed.subscribe(keeper(), [this] { events.push_back("closed"); });
        ad.onEarned.subscribe(keeper(), [this](const ads::Reward&) { events.push_back("earned"); });
        return events;
    }

    // Made on first use and then reused, so the subscriptions of a test share one owner object.
    engine::Handle<engine::SceneObject> keeper() {
        if (!keeper_) keeper_ = scene().createObject("Keeper").handle();
        return keeper_;
    }

    std::vector<std::string> events;

  private:
    std::unique_ptr<platform::SimulatedAds> service_;
    engine::Handle<engine::SceneObject> keeper_;
};

using Events = std::vector<std::string>;

TEST_F(SimulatedAdsTest, FillLatencyAndFailuresDecideTheLoad) {
    // Rates of 0 and 1 leave nothing to chance, so each row has one possible outcome. The last row
    // shows that a full fill rate does not rescue a load that fails.
    const struct {
        const char* name;
        float fill, loadFailure;
        Events expected;
    } cases[] = {
        {"filled", 1.f, 0.f, {"loaded"}},
        {"no fill", 0.f, 0.f, {"failed:No fill"}},
        {"network error", 1.f, 1.f, {"failed:Network error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SimulatedAdsSettings settings;
        settings.fillRate = c.fill;
        settings.loadFailureRate = c.loadFailure;
        auto& ads = service(settings);
        events.clear();
        auto ad = ads.createFullScreenAd(ads::FullScreenFormat::Rewarded, "unit");
        record(*ad);
        ad->load();
        // 0.4 s is short of the 0.5 s load time; the 0.2 s after it brings the total to 0.6 s,
        // just past it.
        stepSeconds(0.4);
        EXPECT_TRUE(events.empty()) << "answers after its latency";
        stepSeconds(0.2);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(ad->isLoaded(), c.expected == Events{"loaded"});
        // Must come before the next pass, where service() destroys this object.
        engine().removeSystem(ads);
    }
}

TEST_F(SimulatedAdsTest, HowAViewingEndsDecidesItsCallbacks) {
    // Each row raises at most one rate to 1. Leaving early earns nothing, while a late reward
    // arrives after closed, so closed alone does not tell a listener that no reward is coming.
    const struct {
        const char* name;
        float showFailure, earlyClose, earnedAfterClose;
        Events expected;
    } cases[] = {
        {"watched to the end", 0.f, 0.f, 0.f, {"loaded", "opening", "earned", "closed"}},
        {"left early", 0.f, 1.f, 0.f, {"loaded", "opening", "closed"}},
        {"reward reported late", 0.f, 0.f, 1.f, {"loaded", "opening", "closed", "earned"}},
        {"fails to open", 1.f, 0.f, 0.f, {"loaded", "showFailed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SimulatedAdsSettings settings;
        settings.showFailureRate = c.showFailure;
        settings.earlyCloseRate = c.earlyClose;
        settings.earnedAfterCloseRate = c.earnedAfterClose;
        // The test never presses a close button, so the ad has to end by itself for closed to
        // arrive.
        settings.autoClose = true;
        auto& ads = service(settings);
        events.clear();
        auto ad = ads.createFullScreenAd(ads::FullScreenFormat::Rewarded, "unit");
        record(*ad);
        ad->load();
        stepSeconds(1.0);
        ad->show();
        // Twice the 2 s viewing time, which leaves room for a reward that follows the close.
        stepSeconds(4.0);
        EXPECT_EQ(events, c.expected);
        // Holds for every row, the failed opening included: no ad is left showing and game time
        // runs at its normal rate.
        EXPECT_EQ(ads.showing(), nullptr);
        EXPECT_EQ(time().timeScale(), 1.f);
        engine().removeSystem(ads);
    }
}

TEST_F(SimulatedAdsTest, AnAdShowsOnceAndADestroyedAdNeverAnswers) {
    auto& ads = service();
    auto ad = ads.createFullScreenAd(ads::FullScreenFormat::Interstitial, "unit");
    record(*ad);
    ad->load();
    stepSeconds(1.0);
    ad->show();
    ads.closeShowing();
    // The first show used up the loaded ad, so this one reports showFailed instead of opening
    // again.
    ad->show();
    step();
    EXPECT_EQ(events, (Events{"loaded", "opening", "closed", "showFailed"}));

    auto other = ads.createFullScreenAd(ads::FullScreenFormat::Interstitial, "unit");
    record(*other);
    other->load();
    other->destroy();
    // The handle is empty straight after destroy, with no step in between.
    EXPECT_FALSE(other);
    stepSeconds(1.0);
    // The wait goes past the 0.5 s load time, and the count is still the four events of the first
    // ad: the pending load of the destroyed ad reported nothing.
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(SimulatedAdsTest, FullScreenAdPausesTheGameUnderItsOverlay) {
    // The service spawns its overlay from the template of this name, and the copy is found below
    // with "(Clone)" added. This version carries just the two texts that the test reads.
    engine().templates().add("TestAdOverlay", [](engine::SceneObject& root) {
        auto& overlay = root.addComponent<ads::AdOverlay>();
        overlay.countdown = handleTo(engine::ui::widgets::text(root, "Countdown", ""));
        overlay.title = handleTo(engine::ui::widgets::text(root, "Title", ""));
    });
    auto& ads = service();
    std::vector<bool> pauses;
    auto listen =
        engine().onPausedChanged.subscribe([&](bool paused) { pauses.push_back(paused); });
    auto ad = ads.createFullScreenAd(ads::FullScreenFormat::Rewarded, "unit");
    ad->load();
    stepSeconds(1.0);
    ad->show();
    step();
    EXPECT_EQ(time().timeScale(), 0.f);
    engine::SceneObject* view = scene().find("TestAdOverlay(Clone)");
    ASSERT_NE(view, nullptr);
    auto* overlay = view->getComponent<ads::AdOverlay>();
    EXPECT_EQ(overlay->title->text, "Test ad: rewarded video");
    // The number comes from the 2 s viewing time set in service(); one step after show() it still
    // reads 2.
    EXPECT_EQ(overlay->countdown->text, "Reward in 2");
    overlay->pressClose();
    step();
    EXPECT_EQ(scene().find("TestAdOverlay(Clone)"), nullptr);
    EXPECT_EQ(time().timeScale(), 1.f);
    // One change to paused and one back, with no repeats in between.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(SimulatedAdsTest, TheGameComesBackToTheTimeScaleItSetWhenItAskedForTheAd) {
    auto& ads = service();
    for (const float asked : {0.f, 1.f}) {
        auto ad = ads.createFullScreenAd(ads::FullScreenFormat::Interstitial, "unit");
        ad->load();
        // In the second pass this wait runs while the time scale is still 0 from the first, yet
        // the ad loads, so the load time does not depend on game time.
        stepSeconds(1.0);
        // Both passes call show() at scale 1, so the value set right after it is what tells them
        // apart. With 0 the game stays stopped once the ad closes; with 1 it runs again.
        time().setTimeScale(1.f);
        ad->show();
        // A pause screen that asks for the ad stops time itself in the same frame.
        time().setTimeScale(asked);
        step();
        EXPECT_EQ(time().timeScale(), 0.f);
        ads.closeShowing();
        step();
        EXPECT_EQ(time().timeScale(), asked);
    }
}

TEST_F(SimulatedAdsTest, BannerAppearsAtItsAnchorOnceLoaded) {
    engine().templates().add("TestBannerAd", [](engine::SceneObject& root) {
        auto& overlay = root.addComponent<ads::AdOverlay>();
        // The panel is the rectangle whose anchor is checked below.
        overlay.panel = handleTo(root.addComponent<engine::ui::RectTransform>());
    });
    auto& ads = service();
    auto banner = ads.createBanner("unit", ads::BannerSize::Standard, ads::BannerPosition::Top);
    banner->load();
    EXPECT_FALSE(banner->visible());
    stepSeconds(1.0);
    EXPECT_TRUE(banner->visible());
    engine::SceneObject* view = scene().find("TestBannerAd(Clone)");
    ASSERT_NE(view, nullptr);
    // x 0.5 is the horizontal centre and y 0 is the top edge, so y counts downwards here.
    EXPECT_EQ(view->getComponent<engine::ui::RectTransform>()->anchorMin, engine::Vec2(0.5f, 0.f));
    banner->hide();
    EXPECT_EQ(scene().find("TestBannerAd(Clone)"), nullptr) << "hidden views are inactive";
    banner->destroy();
    step(2);
    // find already returned null for the hidden view and could not tell inactive from destroyed,
    // so this check uses findPath.
    EXPECT_EQ(scene().findPath("TestBannerAd(Clone)"), nullptr);
}

TEST_F(SimulatedAdsTest, ConsentIsUnknownUntilRecorded) {
    auto& ads = service();
    EXPECT_EQ(ads.consent(), ads::Consent::Unknown);
    ads.setConsent(ads::Consent::Denied);
    EXPECT_EQ(ads.consent(), ads::Consent::Denied);
}

TEST_F(SimulatedAdsTest, SameSeedSameAnswers) {
    // Starts 16 loads on a new service that fills about half of them and returns the answers in
    // creation order, so two runs can be compared position by position.
    auto outcomes = [this](std::uint64_t seed) {
        platform::SimulatedAdsSettings settings;
        settings.fillRate = 0.5f;
        settings.seed = seed;
        auto& ads = service(settings);
        std::vector<bool> filled;
        std::vector<engine::Handle<ads::FullScreenAd>> made;
        for (int i = 0; i < 16; ++i) {
            made.push_back(ads.createFullScreenAd(ads::FullScreenFormat::Interstitial, "unit"));
            made.back()->load();
        }
        stepSeconds(1.0);
        for (auto& ad : made) filled.push_back(ad->isLoaded());
        engine().removeSystem(ads);
        return filled;
    };
    const auto first = outcomes(7);
    EXPECT_EQ(first, outcomes(7));
    // Both answers have to occur in the list; otherwise a service that ignored the seed and gave
    // one constant answer would pass the comparison above.
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

TEST(SimulatedServicesTest, StorePageAndInstalledAppsStayOnTheMachine) {
    platform::SimulatedStorePage store;
    store.open("com.example.other");
    EXPECT_EQ(store.opened(), (std::vector<std::string>{"com.example.other"}));
    platform::SimulatedInstalledApps apps({"com.example.a"});
    EXPECT_EQ(apps.packageNames(), (std::vector<std::string>{"com.example.a"}));
}

TEST(SimulatedServicesTest, DesktopReadingsLeaveUnknownsEmpty) {
    // An unknown reading is an empty optional, so a caller can tell it from a measured zero.
    const auto readings = platform::DesktopDeviceInfo().readings();
    EXPECT_FALSE(readings.operatingSystem.empty());
    EXPECT_TRUE(readings.systemMemoryMB.has_value());
    EXPECT_FALSE(readings.graphicsMemoryMB.has_value());
    EXPECT_FALSE(readings.batteryLevel.has_value());
}

TEST(SimulatedServicesTest, ReviewFlowAnswersOnTheMainThread) {
    engine::MainThreadDispatcher dispatcher;
    platform::SimulatedReview review(dispatcher);
    // Neither of the callback's results: it stores an empty string on success and the reason on
    // failure, so "unset" means that it has not run yet.
    std::string error = "unset";
    review.requestReviewFlow([&](std::optional<ads::ReviewInfo> info, const std::string& why) {
        error = info ? "" : why;
    });
    // The request only queues its answer; the callback runs when the dispatcher is drained.
    EXPECT_EQ(error, "unset");
    dispatcher.drain();
    EXPECT_EQ(error, "");
    review.failRequests = true;
    review.requestReviewFlow([&](std::optional<ads::ReviewInfo> info, const std::string& why) {
        error = info ? "" : why;
    });
    dispatcher.drain();
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace starmane::testing
