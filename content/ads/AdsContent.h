#pragma once

#include "game/ads/AdController.h"
#include "game/ads/ConnectionManager.h"
#include "game/ads/CrossPromotionDialog.h"
#include "game/ads/PluginCallBackManager.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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
    bool showCrossPromotions = false;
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
    // The promotion cards ("Cross Promotions/Cards", a file of its own); none: no promotion.
    std::vector<CrossPromoCreater> crossPromos;
};

using AdsConfigOrError = std::variant<AdsConfig, std::string>;
AdsConfigOrError loadAdsConfig(const std::filesystem::path& file);

// Gives the ad controller, the router, the review component and, with cards, the cross
// promotion manager to `object` with the configuration's settings: what the ad-boot scene's
// object carries.
void addAdController(engine::SceneObject& object, const AdsConfig& config);

// Reads content/ads/ads.json and the cross promotion cards, provides "WebsiteSettingsData",
// and registers the templates: "AdController" (the boot scene's ad object), the card dialog,
// "TestAdOverlay", "TestBannerAd", "TestNativeBannerAd" (the simulated service's views).
// A broken cards file is logged as an error and the game runs without cross promotion.
std::optional<std::string> registerAds(engine::Engine& engine);

}  // namespace starmane::content
