/*
 * Brings together the settings, the per-format state and the entry points through which the game
 * shows ads. Settings are plain public fields, and some are read only once during start-up, so
 * they have to be filled in before created() and started() run. Requests enter through
 * ChangeState() or ShowAd(), and outcomes leave through the static events, which can be subscribed
 * to before a controller exists. Each ad format has its own request flag and ad handle, and
 * private lookups by format let shared code reach them.
 */
#pragma once

#include "engine/ads/MobileAds.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "game/ads/AdConstants.h"
#include "game/ads/DeviceClass.h"

#include <array>
#include <cstdint>
#include <string>

namespace starmane {

class CrossPromoManager;
class InAppReviewManager;

// The game's one gateway to the ads service. Lives on the boot scene's object across loads;
// screens write AdConstants::currentState and call ChangeState(), or show and hide banners.
// Every callback of the service arrives on the main thread.
class AdController : public engine::Component {
  public:
    // ShowAd() acts on the first four values; for OPEN_AD it does nothing, as that format belongs
    // to showOpenAdOnResume().
    enum class AdType : std::int32_t {
        STATIC = 0,
        INTERSTITIAL = 1,
        REWARDED = 2,
        REWARDED_INTERSTITIAL = 3,
        OPEN_AD = 4
    };
    // bannerHidden_ has as many slots as this enum has values, so the two must grow together.
    enum class BannerAdTypes : std::int32_t { BANNER = 0, ADAPTIVE = 1, NATIVE = 2 };
    // Chooses where a closed rewarded ad is followed up. With EveryFrame, frame() polls
    // isRewardedAdClosed and calls decideReward(); with OnResume, pausedChanged() starts
    // rewardDecision() when the app comes back. With OnGaveReward neither hook acts.
    enum class RewardsMethod : std::int32_t { EveryFrame = 0, OnResume = 1, OnGaveReward = 2 };

    static inline engine::SingletonSlot<AdController> instance;

    // Static events (the rewarded-ad router subscribes to them).
    static inline engine::Event<> loadNextScene;
    // The number of subscribers matters: with at least one, PromptRateMenu() raises this event and
    // leaves the time scale untouched.
    static inline engine::Event<> reviewDialogMethod;
    static inline engine::Event<> gaveRewardMethod;
    static inline engine::Event<> cancelRewardedAdMethod;
    static inline engine::Event<> noRewardedVideoMethod;
    static inline engine::Event<> rewardedAdLoadMethod;
    static inline engine::Event<> rewardedAdLoadFailedMethod;
    static inline engine::Event<> rewardedAdShowingMethod;
    static inline engine::Event<> rewardedAdShowingFailedMethod;
    static inline engine::Event<> rewardedInterstitialAdLoadMethod;
    static inline engine::Event<> rewardedInterstitialAdLoadFailedMethod;
    static inline engine::Event<> rewardedInterstitialAdShowingMethod;
    static inline engine::Event<> rewardedInterstitialAdShowingFailedMethod;
    static inline engine::Event<> staticAdLoadMethod;
    static inline engine::Event<> staticAdLoadFailedMethod;
    static inline engine::Event<> staticAdShowingMethod;
    static inline engine::Event<> staticAdShowingFailedMethod;
    static inline engine::Event<> staticAdClosedMethod;
    static inline engine::Event<> videoAdLoadMethod;
    static inline engine::Event<> videoAdLoadFailedMethod;
    static inline engine::Event<> videoAdShowingMethod;
    static inline engine::Event<> videoAdShowingFailedMethod;
    static inline engine::Event<> videoAdClosedMethod;
    static inline engine::Event<> bannerLoadingSuccessfulMethod;
    static inline engine::Event<> bannerLoadingFailedMethod;
    static inline engine::Event<> adaptiveBannerLoadingSuccessfulMethod;
    static inline engine::Event<> adaptiveBannerLoadingFailedMethod;
    static inline engine::Event<> nativeBannerShowMethod;
    static inline engine::Event<> nativeBannerLoadingFailedMethod;

    // Settings (the ad unit ids come from the ads configuration file).
    std::string ANDROID_Banner;
    std::string ANDROID_NativeBanner;
    std::string ANDROID_Static;
    std::string ANDROID_Interstitial;
    std::string ANDROID_Rewarded;
    std::string ANDROID_Rewarded_Interstitial;
    std::string ANDROID_OPEN_ADS;
    // Added to the test devices next to the simulator entry; left empty, it is not added.
    std::string android_TestingDeviceId;
    // The ads service's application id (a platform value, handed over at configuration).
    std::string applicationId;
    // Copied to the analytics manager in started(), so a later change to this field does not reach
    // that copy.
    bool sendAdPaidEvents = false;
    // Consulted by ChangeState() for the OnBecomeActive moment alone; it does not govern the
    // app-open ad on resume there.
    bool showAdsOnBecomeActive = true;
    // Read once, in created(); setting it later does not change whether the object survives a
    // scene load.
    bool Active_DontdestroyOnLoad = true;
    // An interstitial that cannot be shown gives way to a card of our own apps.
    bool showCrossPromotions = false;
    bool showLogs = false;
    RewardsMethod rewardMethod = RewardsMethod::EveryFrame;
    // Seconds of real time, counted from configureAds(). On a limited device this bounds the wait
    // for canShowAds: with 10 here and a 2 s loading delay, the gate opens by about 10 s even if
    // no rewarded ad came.
    float RewardedAdLoadTimeOut = 10.f;
    // In loadingSchedule() this is the wait before the rewarded load only; the later gaps there
    // are fixed at 2 s.
    float delayBetweenLoadingAds = 2.f;
    float delayAfterShowingAds = 2.f;
    float delayForGaveReward = 0.25f;
    float delayForNoReward = 0.25f;
    float delayForOpenAds = 0.5f;
    engine::ads::BannerPosition banner_Position = engine::ads::BannerPosition::Bottom;
    engine::ads::BannerPosition adaptiveBannerPosition = engine::ads::BannerPosition::Bottom;
    engine::ads::BannerPosition nativebannerPosition = engine::ads::BannerPosition::Center;
    bool HasSmartbanner = false;

    // State.
    DeviceSetting deviceSettingMode = DeviceSetting::NONE;
    // Stays false until loadingSchedule() opens it; before that ShowAd() treats every format as
    // not ready, even if an ad has already loaded.
    bool canShowAds = false;
    int staticAdCount = 1;
    bool loadAllRewardedAds = false;
    bool isBannerAdBeingRequested = false;
    bool isAdaptiveBannerBeingRequested = false;
    bool isNativeBannerAdBeingRequested = false;
    bool isStaticAdBeingRequested = false;
    bool isInterstitialAdBeingRequested = false;
    bool isRewardedAdBeingRequested = false;
    bool isRewardedInterstitialAdBeingRequested = false;
    bool isOpenAdBeingRequested = false;
    // True does not prove that an ad is there, since rewardedTimeOut() sets it too when its time
    // is up. It releases the schedule of a limited device; use the rewardedAd handle to ask about
    // the ad itself.
    bool isRewardedAdLoaded = false;
    engine::ads::BannerSize Banner_adSize = engine::ads::BannerSize::Standard;
    engine::Handle<engine::ads::BannerAd> bannerView;
    engine::Handle<engine::ads::BannerAd> adaptiveBannerView;
    engine::Handle<engine::ads::BannerAd> nativeBannerView;
    engine::Handle<engine::ads::FullScreenAd> staticAd;
    engine::Handle<engine::ads::FullScreenAd> interstitialAd;
    engine::Handle<engine::ads::FullScreenAd> rewardedAd;
    engine::Handle<engine::ads::FullScreenAd> rewardedInterstitialAd;
    engine::Handle<engine::ads::FullScreenAd> openAd;
    // Looked up in created() on the controller's own object; stays empty if that component is not
    // there, and ShowCrossPromotionInstead() then does nothing.
    engine::Handle<CrossPromoManager> crossPromoManager;
    // Holds the in-app review component found on the same object in started(), or nothing if there
    // is none.
    engine::Handle<InAppReviewManager> iapInstance;

    // Moments and banners.
    void ChangeState();
    // Needs canShowAds and a connection. When either is missing, or limitAds is set, static and
    // interstitial requests fall back to a cross-promotion; rewarded requests ignore limitAds and
    // fall back to the no-ad dialog.
    void ShowAd(AdType format);
    // What stands in for an interstitial that cannot be shown.
    void ShowCrossPromotionInstead();
    void ShowBannerAd() { ShowBannerAd(BannerAdTypes::BANNER); }
    void ShowBannerAd(BannerAdTypes type);
    void HideBannerAd() { HideBannerAd(BannerAdTypes::BANNER); }
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type);
    void ShowAdaptiveBannerAd() { ShowBannerAd(BannerAdTypes::ADAPTIVE); }
    void HideAdaptiveBannerAd() { HideBannerAd(BannerAdTypes::ADAPTIVE); }
    void showNativeBannerAd() { ShowBannerAd(BannerAdTypes::NATIVE); }
    void hideNativeBannerAd() { HideBannerAd(BannerAdTypes::NATIVE); }
    // Tells only whether a rewarded ad object is held. It checks neither canShowAds nor the
    // connection, so ShowAd(AdType::REWARDED) can still end in the no-ad dialog after a true.
    bool IsRewardedAdAvailable() const { return static_cast<bool>(rewardedAd); }
    void GaveReward();
    void CancelRewardedAd();
    void PromptRateMenu(bool ratePopUp);

    // Full-screen formats.
    void ShowStaticAd(bool isShowLoading = false);
    void ShowInterstitialAd(bool isShowLoading = false);
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd();
    void RequestAndLoadStaticlAd();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void RequestAndLoadOpenAd();
    void showNoRewardedAdDialog();
    // Puts the delayed load of a format on the main-thread dispatcher.
    void queueDelayedLoad(AdType format);

    void created() override;
    void started() override;
    void frame() override;
    void pausedChanged(bool paused) override;
    void destroyed() override;

  private:
    // Left incomplete here; info() returns it by reference, so the header does not need its
    // fields.
    struct FormatInfo;
    static const FormatInfo& info(AdType format);
    // Returns a reference to the flag itself, so shared code can both test and change it for the
    // chosen format.
    bool& inFlight(AdType format);
    engine::Handle<engine::ads::FullScreenAd>& adOf(AdType format);
    const std::string& adUnitOf(AdType format) const;
    bool& bannerInFlight(BannerAdTypes type);
    engine::Handle<engine::ads::BannerAd>& bannerOf(BannerAdTypes type);
    bool mayLoad(AdType format);

    void adsLog(std::string_view line) const;
    void report(const std::string& adType) const;
    void reportPaid(const engine::ads::AdObject* ad, const engine::ads::AdValue& value) const;
    void configureAds();
    void classifyThisDevice();
    void onProbeAnswered(bool working);
    // A Sequence has to be handed to startSequence(), as configureAds() does with this one and
    // rewardedTimeOut().
    engine::Sequence loadingSchedule();
    engine::Sequence rewardedTimeOut();
    engine::Sequence delayedLoad(AdType format);
    engine::Sequence interstitialLoad();
    engine::Sequence noRewardedNotice();
    engine::Sequence closedFlagAfterDelay();
    engine::Sequence rewardDecision();

    void createAndLoad(AdType format);
    void subscribeCallbacks(AdType format, engine::ads::FullScreenAd& ad);
    void onLoaded(AdType format);
    void onLoadFailed(AdType format);
    void onOpening(AdType format);
    void onShowFailed(AdType format);
    void onClosed(AdType format);
    void onEarned(AdType format);
    void onPaid(AdType format, const engine::ads::AdValue& value);
    void showLoaded(AdType format);
    void NoRewardedAdAvailable();
    void rewardClosing(AdType format);
    // Called directly from frame(), whereas rewardDecision() is the sequence started on resume.
    void decideReward();
    void destroyAd(AdType format);
    void showOpenAdOnResume();

    void requestBanner(BannerAdTypes type);
    void onBannerLoaded(BannerAdTypes type);
    void onBannerFailed(BannerAdTypes type);
    void onBannerOpening(BannerAdTypes type);
    // The strips of the screen under the banners shown (none once `banners` is off) are kept
    // clear of the game's widgets.
    void keepControlsClearOfBanners(bool banners = true);

    // Null when the engine has no ads service registered, so callers must test the result.
    engine::ads::MobileAdsService* ads() const;

    // A rewarded interstitial and an app-open ad are kept only once they have loaded.
    engine::Handle<engine::ads::FullScreenAd> loadingRewardedInterstitial_;
    engine::Handle<engine::ads::FullScreenAd> loadingOpenAd_;
    std::array<bool, 3> bannerHidden_{};
    engine::SequenceHandle noRewardNotice_;
};

// The view refers to a string literal, so it stays valid for the whole run and may be kept.
std::string_view adTypeName(AdController::AdType format);

}  // namespace starmane
