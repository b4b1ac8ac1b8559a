/*
 * Checks how device readings are sorted into a class, and how that class and the connection probe
 * decide what the ad controller loads and when. The first test feeds readings straight to
 * classifyDevice. The others build a controller on the fixture's virtual clock, step time past a
 * point of the schedule, then look at recorded load requests, events and AdConstants flags. Device
 * readings, probe answers and fill settings are changed before makeController, so the controller
 * starts with them in place.
 */
#include "game/ads/DeviceClass.h"
#include "tests/game/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace starmane::testing {
namespace {

using engine::ads::DeviceReadings;

// Readings are listed as operating system, memory, graphics memory and battery level, and the last
// two may be unknown.
struct DeviceCase {
    const char* name;
    DeviceReadings readings;
    DeviceSetting mode;
    bool lowEnd;
    bool limitAds;
};

TEST(DeviceClassTest, ClassesDevicesByTheirReadings) {
    const DeviceCase cases[] = {
        {"ordinary phone", {"Android OS 12", 4096, 1024, 0.9f}, DeviceSetting::NONE, false, false},
        {"8.1 with plenty of memory",
         {"Android OS 8.1", 3072, 1024, 1.f},
         DeviceSetting::Device_8_1,
         true,
         false},
        {"8.1 with little memory",
         {"Android OS 8.1", 2000, 1024, 1.f},
         DeviceSetting::Device_8_1_LowMemory,
         true,
         true},
        {"low memory", {"Android OS 10", 900, 1024, 1.f}, DeviceSetting::LowMemory, true, true},
        {"low graphics memory",
         {"Android OS 10", 2048, 512, 1.f},
         DeviceSetting::LowGraphicMemory,
         true,
         true},
        {"low battery overrides low memory",
         {"Android OS 10", 900, 1024, 0.1f},
         DeviceSetting::LowBattery,
         true,
         true},
        {"battery exactly at the limit",
         {"Android OS 10", 2048, 1024, 0.2f},
         DeviceSetting::NONE,
         false,
         false},
        {"unknown battery and graphics memory",
         {"Linux 6.1", 8192, std::nullopt, std::nullopt},
         DeviceSetting::NONE,
         false,
         false},
        {"nothing known at all", {}, DeviceSetting::NONE, false, false},
    };
    for (const auto& c : cases) {
        const DeviceClass found = classifyDevice(c.readings);
        EXPECT_EQ(found.mode, c.mode) << c.name;
        EXPECT_EQ(found.isLowEndDevice, c.lowEnd) << c.name;
        EXPECT_EQ(found.limitAds, c.limitAds) << c.name;
    }
}

using AdStartupTest = AdsTest;

// The time the controller configured the ads service: the probe's answer plus its settle.
double configuredAt() {
    // About 2.117 seconds. The 0.1 is the fixture's probe delay, so the sum holds only for tests
    // that leave that answer alone.
    return 1.0 / 60.0 + 0.1 + 2.0;
}

TEST_F(AdStartupTest, OrdinaryDevicePreloadsEveryFormatOnTheSchedule) {
    int handovers = 0;
    // The event is static, so the test can subscribe before a controller exists and miss no
    // handover.
    auto handover = AdController::loadNextScene.subscribe([&] { ++handovers; });
    AdController& controller = makeController();
    stepSeconds(1.0);
    EXPECT_TRUE(AdConstants::isInternetBeingChecked);
    EXPECT_EQ(handovers, 0);
    // The clock is now at 15 s. The last load is due at 2.117 + 10, about 12.1 s, and takes 0.5 s,
    // so it has finished by here.
    stepSeconds(14.0);

    EXPECT_EQ(handovers, 1);
    EXPECT_FALSE(AdConstants::isInternetBeingChecked);
    EXPECT_TRUE(AdConstants::isInternetAvaialble);
    EXPECT_TRUE(controller.canShowAds);
    const double start = configuredAt();
    const struct {
        const char* unit;
        double after;
    } schedule[] = {{"unit/rewarded", 4.0},
                    {"unit/interstitial", 7.0},
                    {"unit/static", 8.0},
                    {"unit/rewarded-interstitial", 10.0}};
    for (const auto& step : schedule) {
        const auto times = loadTimes(step.unit);
        // Stops the test when a request is missing, since times[0] is read next. A repeated
        // request fails here too.
        ASSERT_EQ(times.size(), 1u) << step.unit;
        EXPECT_NEAR(times[0] - start, step.after, 0.1) << step.unit;
    }
    EXPECT_TRUE(loadTimes("unit/open").empty()) << "the app-open ad loads on the first return";
    EXPECT_TRUE(controller.rewardedAd && controller.rewardedAd->isLoaded());
    EXPECT_TRUE(controller.rewardedInterstitialAd);
}

TEST_F(AdStartupTest, EveryRequestIsChildDirectedAndConsentStaysUnknown) {
    makeController();
    stepSeconds(3.0);
    // Guards the reads below; 3 s is past the 2.117 s at which the service is configured.
    ASSERT_TRUE(ads().configured());
    const auto& configuration = ads().configuration();
    EXPECT_TRUE(configuration.childDirected);
    EXPECT_TRUE(configuration.underAgeOfConsent);
    // The second id is the controller's android_TestingDeviceId from the fixture. Comparing
    // vectors also fixes the order.
    EXPECT_EQ(configuration.testDeviceIds, (std::vector<std::string>{"SIMULATOR", "test-device"}));
    EXPECT_EQ(ads().consent(), engine::ads::Consent::Unknown);
}

TEST_F(AdStartupTest, CanShowAdsOnlyAfterTheSchedulesFifthStep) {
    // The local name hides the fixture's method even inside its own initialiser, so the call needs
    // this->.
    auto& verdicts = this->verdicts();
    AdController& controller = makeController();
    stepSeconds(3.0);
    ASSERT_FALSE(controller.canShowAds);
    AdConstants::currentState = AdConstants::States::OnRewarded;
    const double asked = time().realTime();
    // Asking for a rewarded ad this early brings the no-video notice about 0.25 s later, and no ad
    // takes the screen.
    controller.ChangeState();
    stepSeconds(1.0);
    ASSERT_EQ(verdicts.noVideo.size(), 1u);
    EXPECT_NEAR(verdicts.noVideo[0] - asked, 0.25, 0.02);
    EXPECT_EQ(ads().showing(), nullptr);
}

TEST_F(AdStartupTest, Android81DeviceWaitsForTheFirstRewardedAdAndPreloadsNothingElse) {
    device().values = {"Android OS 8.1", 3072, 1024, 1.f};
    // Zero fill makes the rewarded load fail.
    ads().settings().fillByAdUnit["unit/rewarded"] = 0.f;
    AdController& controller = makeController();
    stepSeconds(configuredAt() + 5.0);
    EXPECT_EQ(controller.deviceSettingMode, DeviceSetting::Device_8_1);
    EXPECT_TRUE(AdConstants::isLowEndDevice);
    EXPECT_FALSE(AdConstants::limitAds);
    // The failed first load ends the wait at once.
    EXPECT_TRUE(controller.isRewardedAdLoaded);
    EXPECT_TRUE(controller.canShowAds);
    // Runs to about 17.1 s, well past the 12.1 s at which an ordinary device makes its last
    // preload, so empty lists mean skipped and not late.
    stepSeconds(10.0);
    EXPECT_TRUE(loadTimes("unit/interstitial").empty());
    EXPECT_TRUE(loadTimes("unit/static").empty());
    EXPECT_TRUE(loadTimes("unit/rewarded-interstitial").empty());
}

TEST_F(AdStartupTest, LimitedDeviceLoadsNoFullScreenAdButStillBanners) {
    // Memory and battery are both low here; the battery decides the mode, as in the table above.
    device().values = {"Android OS 10", 900, 1024, 0.1f};
    AdController& controller = makeController();
    stepSeconds(configuredAt() + 3.0);
    EXPECT_FALSE(controller.canShowAds) << "waits for the rewarded time-out";
    stepSeconds(10.0);
    EXPECT_EQ(controller.deviceSettingMode, DeviceSetting::LowBattery);
    EXPECT_TRUE(controller.canShowAds);
    controller.ShowBannerAd();
    // Acts as a return to the game, the moment that would otherwise load the app-open ad.
    controller.pausedChanged(false);
    stepSeconds(3.0);
    EXPECT_TRUE(loadTimes("unit/rewarded").empty());
    EXPECT_TRUE(loadTimes("unit/open").empty());
    EXPECT_EQ(loadTimes("unit/banner").size(), 1u);
}

TEST_F(AdStartupTest, ProbeThatNeverAnswersHandsOverAfterItsTimeOuts) {
    network().answers[kProbeUrl].never = true;
    int handovers = 0;
    auto handover = AdController::loadNextScene.subscribe([&] { ++handovers; });
    AdController& controller = makeController();
    // 9.5 s and then 10.5 s bracket the 10 s after which an unanswered probe gives up.
    stepSeconds(9.5);
    EXPECT_EQ(handovers, 0);
    stepSeconds(1.0);
    EXPECT_EQ(handovers, 1);
    EXPECT_FALSE(AdConstants::isInternetAvaialble);
    // Long enough for the ordinary schedule to have run, so an empty request list shows it never
    // started.
    stepSeconds(10.0);
    controller.ShowBannerAd();
    step();
    EXPECT_TRUE(ads().loadRequests().empty()) << "no connection: the game runs without ads";
}

TEST_F(AdStartupTest, NoAddressToAskHandsOverAtOnce) {
    websites().websitesToPing.clear();
    int handovers = 0;
    auto handover = AdController::loadNextScene.subscribe([&] { ++handovers; });
    makeController();
    // Two frames are enough: with no address there is no answer to wait for and no settle time.
    step(2);
    EXPECT_EQ(handovers, 1);
    EXPECT_FALSE(AdConstants::isInternetAvaialble);
}

TEST_F(AdStartupTest, DeviceClassIsReportedOnceTheScheduleAllowsAds) {
    makeController();
    // Brackets the schedule's 4 s step: nothing is reported 3.5 s after configuring, and the
    // mode's name is there at 4.5 s.
    stepSeconds(configuredAt() + 3.5);
    EXPECT_TRUE(reported("Device_Settings").empty());
    stepSeconds(1.0);
    EXPECT_EQ(reported("Device_Settings"), (std::vector<std::string>{"NONE"}));
}

}  // namespace
}  // namespace starmane::testing
