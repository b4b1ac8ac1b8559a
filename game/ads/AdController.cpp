/*
 * Starts the ads service and decides which ad, if any, a given moment gets. started() classifies
 * the device and sends the connectivity probe; the answer lets the next scene load, configures the
 * service and starts the timed loading schedule. Until that schedule sets canShowAds, ShowAd()
 * turns requests away to a cross-promotion or the no-ad dialog. ChangeState() maps the current
 * moment to a format, while frame() and pausedChanged() see to the reward once a rewarded ad has
 * closed.
 */
#include "game/ads/AdController.h"

#include "engine/ads/AppServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/ConnectionManager.h"
#include "game/ads/CrossPromoManager.h"
#include "game/ads/InAppReviewManager.h"
#include "game/analytics/OrvoAnalysisManager.h"

namespace starmane {

using OrvoInternetAvailability::ConnectionResult;
using States = AdConstants::States;

std::string_view adTypeName(AdController::AdType format) {
    switch (format) {
        case AdController::AdType::STATIC:
            return "STATIC";
        case AdController::AdType::INTERSTITIAL:
            return "INTERSTITIAL";
        case AdController::AdType::REWARDED:
            return "REWARDED";
        case AdController::AdType::REWARDED_INTERSTITIAL:
            return "REWARDED_INTERSTITIAL";
        case AdController::AdType::OPEN_AD:
            // Spelled with a space, unlike its enumerator, so text matched against OPEN_AD will
            // not find it.
            return "OPEN AD";
    }
    return "UNKNOWN";
}

engine::ads::MobileAdsService* AdController::ads() const {
    return engine().service<engine::ads::MobileAdsService>();
}

void AdController::adsLog(std::string_view line) const {
    // The text is already built by the time it arrives, so ChangeState() pays for its formatting
    // even with showLogs off.
    if (showLogs) engine::log::debug("{}", line);
}

void AdController::report(const std::string& adType) const {
    if (auto* analytics = OrvoAnalysisManager::Instance()) analytics->AdAnalysis(adType, "none");
}

void AdController::reportPaid(const engine::ads::AdObject* ad,
                              const engine::ads::AdValue& value) const {
    auto* analytics = OrvoAnalysisManager::Instance();
    // A paid event without an ad is dropped, because the mediation adapter's name is read from the
    // ad itself.
    if (!analytics || !ad) return;
    analytics->PaidAdAnalytics({ad->responseInfo().mediationAdapterClassName},
                               {value.valueMicros, value.currencyCode, value.precision});
}

void AdController::created() {
    instance.replace(*this);
    if (auto* promotions = object().getComponent<CrossPromoManager>()) {
        crossPromoManager = handleTo(*promotions);
    }
    if (Active_DontdestroyOnLoad) object().scene().keepAcrossLoads(object());
}

void AdController::started() {
    if (auto* device = engine().service<engine::ads::DeviceInfo>()) device->keepScreenOn();
    if (auto* review = object().getComponent<InAppReviewManager>()) iapInstance = handleTo(*review);
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->sendAdPaidEvents = sendAdPaidEvents;
    }
    // Must come before the probe: with no address to ask, CheckConnection() answers inside the
    // call below, and the loading schedule that follows depends on limitAds and isLowEndDevice.
    classifyThisDevice();
    // Set before the call for the same reason; set afterwards, it could overwrite the false
    // written by onProbeAnswered() and stay true.
    AdConstants::isInternetBeingChecked = true;
    // The callback holds a handle because an answer can take seconds, and the controller may be
    // gone by then.
    OrvoInternetAvailability::Network::IsAvailable(
        object().scene(), [self = handleTo(*this)](ConnectionResult result) {
            if (auto* controller = self.get()) {
                controller->onProbeAnswered(result == ConnectionResult::Working);
            }
        });
}

void AdController::classifyThisDevice() {
    const auto* device = engine().service<engine::ads::DeviceInfo>();
    // Without a DeviceInfo service, default readings are classified, so the mode and both flags
    // are still set.
    const DeviceClass found =
        classifyDevice(device ? device->readings() : engine::ads::DeviceReadings{});
    deviceSettingMode = found.mode;
    AdConstants::isLowEndDevice = found.isLowEndDevice;
    AdConstants::limitAds = found.limitAds;
}

void AdController::onProbeAnswered(bool working) {
    // Stored before loadNextScene is raised, so its subscribers already see the verdict.
    AdConstants::isInternetAvaialble = working;
    if (working) adsLog("------Internet Available------");
    loadNextScene.raise();
    AdConstants::isInternetBeingChecked = false;
    configureAds();
}

void AdController::configureAds() {
    if (auto* service = ads()) {
        service->setPauseAppWhileShowing(true);
        engine::ads::RequestConfiguration configuration;
        configuration.applicationId = applicationId;
        configuration.testDeviceIds.push_back("SIMULATOR");
        if (!android_TestingDeviceId.empty()) {
            configuration.testDeviceIds.push_back(android_TestingDeviceId);
        }
        // The players are children: every request says so, and consent stays as the consent
        // step records it (unknown until then).
        configuration.childDirected = true;
        configuration.underAgeOfConsent = true;
        service->configure(configuration);
    }
    // Only a log line: both sequences start regardless, so canShowAds still opens later and
    // ShowAd() checks the connection on each request.
    if (!AdConstants::GetInternetStatus()) adsLog("------ ADS INITIALIZING FAILED -------");
    startSequence(loadingSchedule());
    startSequence(rewardedTimeOut());
}

engine::Sequence AdController::rewardedTimeOut() {
    co_await engine::waitReal(RewardedAdLoadTimeOut);
    isRewardedAdLoaded = true;
}

// Spreads the loads over time. With the default 2 s delay, an ordinary device queues the rewarded
// ad at 2 s, opens canShowAds and queues the interstitial at 4 s, then the static ad at 6 s and
// the rewarded interstitial at 8 s. A limited device queues only the rewarded ad here and opens
// canShowAds once isRewardedAdLoaded is true, at about 10 s at the latest with the default
// time-out.
engine::Sequence AdController::loadingSchedule() {
    const bool limited = AdConstants::limitAds || AdConstants::isLowEndDevice;
    co_await engine::waitReal(delayBetweenLoadingAds);
    queueDelayedLoad(AdType::REWARDED);
    if (limited) {
        // Named before the co_await for the reason given in ConnectionManager::ask(): g++ 12
        // destroys temporaries of a co_await expression twice.
        auto firstRewardedLoad = engine::waitUntil([this] { return isRewardedAdLoaded; });
        co_await firstRewardedLoad;
    } else {
        co_await engine::waitReal(2.0);
    }
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->DeviceSettings(std::string(deviceSettingName(deviceSettingMode)));
    }
    canShowAds = true;
    if (limited) co_return;
    queueDelayedLoad(AdType::INTERSTITIAL);
    co_await engine::waitReal(2.0);
    queueDelayedLoad(AdType::STATIC);
    co_await engine::waitReal(2.0);
    queueDelayedLoad(AdType::REWARDED_INTERSTITIAL);
}

void AdController::ChangeState() {
    adsLog(engine::format("------ AD MOMENT {} -------", stateName(AdConstants::currentState)));
    switch (AdConstants::currentState) {
        case States::OnGameOver:
        case States::OnPlaying:
        case States::OnHalfSummaryMenu:
            ShowAd(AdType::INTERSTITIAL);
            break;
        case States::OnBecomeActive:
            if (showAdsOnBecomeActive) ShowAd(AdType::STATIC);
            break;
        case States::OnPause:
            // The count starts at 1, so the first pause asks for a static ad, the second (count 2)
            // for an interstitial, and so on in turn. It moves on even when ShowAd() has no ad to
            // show.
            ShowAd(staticAdCount % 2 != 0 ? AdType::STATIC : AdType::INTERSTITIAL);
            ++staticAdCount;
            break;
        case States::OnMainMenu:
            ShowAd(AdType::STATIC);
            break;
        case States::OnMoreGames:
        case States::Default:
            break;
        case States::OnRewarded:
            ShowAd(AdType::REWARDED);
            break;
        case States::OnRewardedInterstitial:
            ShowAd(AdType::REWARDED_INTERSTITIAL);
            break;
    }
}

void AdController::ShowAd(AdType format) {
    const bool ready = canShowAds && AdConstants::GetInternetStatus();
    switch (format) {
        case AdType::STATIC:
        case AdType::INTERSTITIAL:
            // limitAds holds back these two formats only; the rewarded branch below looks at ready
            // alone.
            if (!ready || AdConstants::limitAds) {
                ShowCrossPromotionInstead();
            } else if (format == AdType::STATIC) {
                ShowStaticAd(false);
            } else {
                ShowInterstitialAd(false);
            }
            break;
        case AdType::REWARDED:
        case AdType::REWARDED_INTERSTITIAL:
            if (!ready) {
                showNoRewardedAdDialog();
            } else if (format == AdType::REWARDED) {
                ShowRewardedAd();
            } else {
                ShowRewardedInterstitialAd();
            }
            break;
        case AdType::OPEN_AD:
            break;  // shown only on the return to the app
    }
}

void AdController::ShowCrossPromotionInstead() {
    if (!showCrossPromotions) return;
    if (CrossPromoManager* promotions = crossPromoManager.get()) promotions->ShowCrossPromotion();
}

void AdController::GaveReward() {
    gaveRewardMethod.raise();
}

void AdController::CancelRewardedAd() {
    cancelRewardedAdMethod.raise();
}

void AdController::PromptRateMenu(bool ratePopUp) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    // The banner goes before either dialog, and also when there is no subscriber and ratePopUp is
    // false.
    DestroyBannerAd(BannerAdTypes::NATIVE);
    // A subscriber takes over the whole prompt: the time scale is then left alone here, whatever
    // ratePopUp says.
    if (reviewDialogMethod.subscriberCount() > 0) {
        reviewDialogMethod.raise();
    } else if (ratePopUp) {
        // The caller's own rate dialog restores the time scale.
        engine().time().setTimeScale(0.f);
    }
}

void AdController::frame() {
    // Polled, so decideReward() is called again on each frame for as long as isRewardedAdClosed
    // stays true.
    if (rewardMethod == RewardsMethod::EveryFrame && AdConstants::isRewardedAdClosed) {
        decideReward();
    }
    keepControlsClearOfBanners();
}

void AdController::destroyed() {
    // frame() keeps renewing the reserved strips, so the last reservation has to be withdrawn
    // here.
    keepControlsClearOfBanners(false);
}

void AdController::pausedChanged(bool paused) {
    // Everything below belongs to the return to the app; going into the background needs no work
    // here.
    if (paused) return;
    if (rewardMethod == RewardsMethod::OnResume && AdConstants::isRewardedAdClosed) {
        startSequence(rewardDecision());
    }
    showOpenAdOnResume();
}

}  // namespace starmane
