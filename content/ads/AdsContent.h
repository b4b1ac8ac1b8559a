#pragma once

#include "game/ads/AdController.h"
#include "game/ads/ConnectionManager.h"
#include "game/ads/PluginCallBackManager.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace starmane::content {

// The ads configuration file: ad unit ids, the ads-service app id, the test device id, the
// controller's and the router's settings and the probe's addresses ("WebsiteSettingsData").
struct AdsConfig {
    std::string applicationId;
    std::string testDeviceId;
    struct Units {
        std::string banner, nativeBanner, staticAd, interstitial, rewarded, rewardedInterstitial,
            open;
    } units;
    // The controller's settings other than the ids.
    bool showLogs = false;
    bool sendAdPaidEvents = false;
    bool showAdsOnBecomeActive = true;
    AdController::RewardsMethod rewardMethod = AdController::RewardsMethod::EveryFrame;
    float RewardedAdLoadTimeOut = 10.f;
    float delayBetweenLoadingAds = 2.f;
    float delayAfterShowingAds = 2.f;
    float delayForGaveReward = 0.25f;
    float delayForNoReward = 0.25f;
    float delayForOpenAds = 0.5f;
    engine::ads::BannerPosition banner_Position = engine::ads::BannerPosition::Bottom;
    engine::ads::BannerPosition adaptiveBannerPosition = engine::ads::BannerPosition::Bottom;
    engine::ads::BannerPosition nativebannerPosition = engine::ads::BannerPosition::Center;
    bool HasSmartbanner = false;
    bool IsTesting = false;
    bool InLevelCustomisation = false;
    bool InLevelRewardSkip = false;
    bool IAPGiftsEnable = false;
    OrvoInternetAvailability::WebsiteSettings websites;
};

using AdsConfigOrError = std::variant<AdsConfig, std::string>;
AdsConfigOrError loadAdsConfig(const std::filesystem::path& file);

// Gives the ad controller, the router and the review component to `object` with the
// configuration's settings: what the ad-boot scene's object carries.
void addAdController(engine::SceneObject& object, const AdsConfig& config);

// Reads content/ads/ads.json, provides "WebsiteSettingsData", and registers the templates:
// "AdController" (the boot scene's ad object), "TestAdOverlay", "TestBannerAd",
// "TestNativeBannerAd" (the simulated service's views).
std::optional<std::string> registerAds(engine::Engine& engine);

}  // namespace starmane::content
