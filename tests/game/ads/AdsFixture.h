#pragma once

#include "engine/ads/AppServices.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/net/HttpClient.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdController.h"
#include "game/ads/ConnectionManager.h"
#include "game/ads/CrossPromoManager.h"
#include "game/ads/InAppReviewManager.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/net/SimulatedNetwork.h"
#include "tests/support/StoreTest.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace starmane::testing {

class FixedDevice final : public engine::ads::DeviceInfo {
  public:
    engine::ads::DeviceReadings values;
    engine::ads::DeviceReadings readings() const override { return values; }
};

inline engine::net::HttpResult httpOk() {
    return {false, 200, ""};
}
inline engine::net::HttpResult httpRefused() {
    return {true, 0, "Couldn't connect to server"};
}

// The ads stack on the virtual clock: the simulated service (no player: ads close when the
// test says), a scripted probe, reachability and device readings, and an ad object carrying
// the controller, the review component and the router.
class AdsTest : public StoreTest {
  protected:
    static constexpr const char* kProbeUrl = "http://probe.test/";
    static constexpr std::string_view kCrossPromotionDialog = "CrossPromotionDialog";

    AdsTest() {
        resetStatics();
        platform::SimulatedAdsSettings settings;
        settings.autoClose = false;
        settings.loadSeconds = 0.5;
        settings.adSeconds = 3.0;
        ads_ = &engine().services().emplace<engine::ads::MobileAdsService, platform::SimulatedAds>(
            engine(), settings);
        engine().addSystem(*ads_);
        network_ = std::make_shared<platform::SimulatedNetwork>(engine());
        engine().services().provide<engine::net::HttpClient>(network_);
        engine().services().provide<engine::net::NetworkReachability>(network_);
        engine().addSystem(*network_);
        device_ = &engine().services().emplace<engine::ads::DeviceInfo, FixedDevice>();
        device_->values = {"Linux 6.1", 8192, 2048, 1.f};
        websites_ = std::make_shared<OrvoInternetAvailability::WebsiteSettings>();
        websites_->websitesToPing = {kProbeUrl};
        engine().services().provide<OrvoInternetAvailability::WebsiteSettings>(websites_);
        network_->answers[kProbeUrl] = {0.1, httpOk()};
        watchVerdicts();
        engineAnalytics_ =
            &engine()
                 .services()
                 .emplace<engine::EngineAnalytics, engine::RecordingEngineAnalytics>();
        engine().services().emplace<engine::ApplicationInfo, engine::ApplicationInfo>(
            engine::ApplicationInfo{"test"});
        scene().createObject("Analytics").addComponent<OrvoAnalysisManager>();
        // Where the boot scene hands over to once the probe has answered.
        engine().scenes().registerScene("AfterAdBoot", 0, [](engine::Scene&) {});
    }

    void TearDown() override {
        StoreTest::TearDown();
        engine().removeSystem(*ads_);
        engine().removeSystem(*network_);
        resetStatics();
    }

    static void resetStatics() {
        AdConstants::resetForNewRun();
        PluginCallBackManager::clearRegistrations();
        PluginCallBackManager::currentRewardType = RewardTypes::FromSkills;
        CrossPromoManager::seq_CrossPromo = 0;
    }

    // The boot scene's ad object, configured as the shipped file does (ids are test values).
    // With cards, a cross promotion manager sits beside the controller, as the content's does.
    AdController& makeController(bool withRouter = true,
                                 std::vector<CrossPromoCreater> crossPromos = {}) {
        engine::SceneObject& object = scene().createObject("Ads");
        if (!crossPromos.empty()) {
            auto& promotions = object.addComponent<CrossPromoManager>();
            promotions.crossPromos = std::move(crossPromos);
            promotions.crossPromotionDialog = engine().templates().find(kCrossPromotionDialog);
        }
        auto& controller = object.addComponent<AdController>();
        controller.ANDROID_Banner = "unit/banner";
        controller.ANDROID_NativeBanner = "unit/native";
        controller.ANDROID_Static = "unit/static";
        controller.ANDROID_Interstitial = "unit/interstitial";
        controller.ANDROID_Rewarded = "unit/rewarded";
        controller.ANDROID_Rewarded_Interstitial = "unit/rewarded-interstitial";
        controller.ANDROID_OPEN_ADS = "unit/open";
        controller.android_TestingDeviceId = "test-device";
        object.addComponent<InAppReviewManager>();
        if (withRouter) object.addComponent<PluginCallBackManager>();
        return controller;
    }

    // The rewarded video asked for last plays to its end and is closed; its payout has come.
    void watchShowingVideo() {
        step();
        ASSERT_NE(ads().showing(), nullptr) << "a rewarded video is playing";
        stepSeconds(3.5);
        ads().closeShowing();
        stepSeconds(0.5);
    }

    // A controller past its start-up schedule, with every format loaded.
    AdController& readyController() {
        AdController& controller = makeController();
        stepSeconds(14.0);
        return controller;
    }

    // Counts the controller's reward verdicts and no-video notices with their times.
    struct Verdicts {
        std::vector<double> gave, cancelled, noVideo;
    };
    Verdicts& verdicts() { return verdicts_; }

  private:
    void watchVerdicts() {
        subscriptions_.push_back(AdController::gaveRewardMethod.subscribe(
            [this] { verdicts_.gave.push_back(time().realTime()); }));
        subscriptions_.push_back(AdController::cancelRewardedAdMethod.subscribe(
            [this] { verdicts_.cancelled.push_back(time().realTime()); }));
        subscriptions_.push_back(AdController::noRewardedVideoMethod.subscribe(
            [this] { verdicts_.noVideo.push_back(time().realTime()); }));
    }

  protected:
    std::vector<double> loadTimes(const std::string& unit) const {
        std::vector<double> times;
        for (const auto& request : ads_->loadRequests()) {
            if (request.adUnitId == unit) times.push_back(request.at);
        }
        return times;
    }

    // The values of one engine analytics event, in the order sent.
    std::vector<std::string> reported(const std::string& event) const {
        std::vector<std::string> values;
        for (const auto& sent : engineAnalytics_->events()) {
            if (sent.name == event && !sent.values.empty()) {
                values.push_back(sent.values.begin()->second);
            }
        }
        return values;
    }

    platform::SimulatedAds& ads() { return *ads_; }
    // The network the probe meets: answers per address, and whether the system reports one.
    platform::SimulatedNetwork& network() { return *network_; }
    FixedDevice& device() { return *device_; }
    OrvoInternetAvailability::WebsiteSettings& websites() { return *websites_; }

  private:
    platform::SimulatedAds* ads_ = nullptr;
    // Kept here too: a test may take the service away.
    std::shared_ptr<platform::SimulatedNetwork> network_;
    FixedDevice* device_ = nullptr;
    std::shared_ptr<OrvoInternetAvailability::WebsiteSettings> websites_;
    engine::RecordingEngineAnalytics* engineAnalytics_ = nullptr;
    Verdicts verdicts_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace starmane::testing
