// The full-screen formats of the ad controller: load, show, reload, the rewarded fallback and
// the reward decision, and the app-open ad on the return to the game.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdController.h"

namespace starmane {

using engine::ads::FullScreenFormat;

// One row of per-format data, which lets the handlers below be written once for all formats. The
// views point at string literals and the events are static members of the controller, so a row
// owns nothing.
struct AdController::FormatInfo {
    FullScreenFormat serviceFormat;
    std::string_view label;  // as the log lines name the format
    std::string_view requestLine;
    std::string_view paidLine;
    engine::Event<>* loaded;
    engine::Event<>* loadFailed;
    engine::Event<>* showing;
    engine::Event<>* showFailed;
};

// The rows are function-local statics, built on the first call and alive until the program ends,
// so the returned reference stays valid. A new AdType needs a row and a case here, and a case in
// inFlight, adOf, adUnitOf and delayedLoad; without them the lookups fall back on the app-open
// values.
const AdController::FormatInfo& AdController::info(AdType format) {
    static const FormatInfo kStatic{FullScreenFormat::Interstitial,
                                    "STATIC",
                                    "------ REQUESTING STATIC AD -------",
                                    "------ PAID EVENT StaticlAd -------",
                                    &staticAdLoadMethod,
                                    &staticAdLoadFailedMethod,
                                    &staticAdShowingMethod,
                                    &staticAdShowingFailedMethod};
    static const FormatInfo kInterstitial{FullScreenFormat::Interstitial,
                                          "INTERSTITIAL",
                                          "------ REQUESTING INTERSITIAL AD -------",
                                          "------ PAID EVENT InterstitialAd -------",
                                          &videoAdLoadMethod,
                                          &videoAdLoadFailedMethod,
                                          &videoAdShowingMethod,
                                          &videoAdShowingFailedMethod};
    static const FormatInfo kRewarded{FullScreenFormat::Rewarded,
                                      "REWARDED",
                                      "------ REQUESTING REWARDED AD -------",
                                      "------ PAID EVENT RewardedAd -------",
                                      &rewardedAdLoadMethod,
                                      &rewardedAdLoadFailedMethod,
                                      &rewardedAdShowingMethod,
                                      &rewardedAdShowingFailedMethod};
    static const FormatInfo kRewardedInterstitial{
        FullScreenFormat::RewardedInterstitial,
        "REWARDED INTERSTITIAL",
        "------ REQUESTING REWARDED INTERSTITIAL AD -------",
        "------ PAID EVENT Rewarded Interstitial Ad -------",
        &rewardedInterstitialAdLoadMethod,
        &rewardedInterstitialAdLoadFailedMethod,
        &rewardedInterstitialAdShowingMethod,
        &rewardedInterstitialAdShowingFailedMethod};
    // No one is told about app-open ads, hence the null events; raise them through raiseIfAny
    // only.
    static const FormatInfo kOpen{FullScreenFormat::AppOpen,
                                  "OPEN",
                                  "---------- REQUESTING OPEN ADS ----------",
                                  "------ PAID EVENT OPEN AD -------",
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  nullptr};
    switch (format) {
        case AdType::STATIC:
            return kStatic;
        case AdType::INTERSTITIAL:
            return kInterstitial;
        case AdType::REWARDED:
            return kRewarded;
        case AdType::REWARDED_INTERSTITIAL:
            return kRewardedInterstitial;
        case AdType::OPEN_AD:
            return kOpen;
    }
    // Reached only by a value outside the enum, such as an integer 7 cast to AdType.
    return kOpen;
}

namespace {

void raiseIfAny(engine::Event<>* event) {
    if (event) event->raise();
}

// Picks the formats that can pay out. The earned subscription, the flag reset on opening and the
// no-reward notice after a failed show all hang on it.
bool rewarded(AdController::AdType format) {
    return format == AdController::AdType::REWARDED ||
           format == AdController::AdType::REWARDED_INTERSTITIAL;
}

// Kept only once loaded: a rewarded interstitial and an app-open ad.
bool keptOnceLoaded(AdController::AdType format) {
    return format == AdController::AdType::REWARDED_INTERSTITIAL ||
           format == AdController::AdType::OPEN_AD;
}

}  // namespace

bool& AdController::inFlight(AdType format) {
    switch (format) {
        case AdType::STATIC:
            return isStaticAdBeingRequested;
        case AdType::INTERSTITIAL:
            return isInterstitialAdBeingRequested;
        case AdType::REWARDED:
            return isRewardedAdBeingRequested;
        case AdType::REWARDED_INTERSTITIAL:
            return isRewardedInterstitialAdBeingRequested;
        case AdType::OPEN_AD:
            return isOpenAdBeingRequested;
    }
    return isOpenAdBeingRequested;
}

// For a rewarded interstitial or an app-open ad this is the slot of the loaded ad, not the one
// that holds it while loading.
engine::Handle<engine::ads::FullScreenAd>& AdController::adOf(AdType format) {
    switch (format) {
        case AdType::STATIC:
            return staticAd;
        case AdType::INTERSTITIAL:
            return interstitialAd;
        case AdType::REWARDED:
            return rewardedAd;
        case AdType::REWARDED_INTERSTITIAL:
            return rewardedInterstitialAd;
        case AdType::OPEN_AD:
            return openAd;
    }
    return openAd;
}

const std::string& AdController::adUnitOf(AdType format) const {
    switch (format) {
        case AdType::STATIC:
            return ANDROID_Static;
        case AdType::INTERSTITIAL:
            return ANDROID_Interstitial;
        case AdType::REWARDED:
            return ANDROID_Rewarded;
        case AdType::REWARDED_INTERSTITIAL:
            return ANDROID_Rewarded_Interstitial;
        case AdType::OPEN_AD:
            return ANDROID_OPEN_ADS;
    }
    return ANDROID_OPEN_ADS;
}

// The gate for new loads: online, ads not limited, no load of this format running and an ad unit
// configured. A refused request is dropped, not queued, so something has to ask again later.
bool AdController::mayLoad(AdType format) {
    return AdConstants::GetInternetStatus() && !AdConstants::limitAds && !inFlight(format) &&
           !adUnitOf(format).empty();
}

// A destroyed ad leaves nothing behind: its field reads null and its format may load again.
void AdController::destroyAd(AdType format) {
    auto destroy = [](engine::Handle<engine::ads::FullScreenAd>& ad) {
        if (auto* live = ad.get()) live->destroy();
        ad.reset();
    };
    destroy(adOf(format));
    // These formats can have two ads at once, one loaded and one still loading; both go.
    if (format == AdType::REWARDED_INTERSTITIAL) destroy(loadingRewardedInterstitial_);
    if (format == AdType::OPEN_AD) destroy(loadingOpenAd_);
    // The dropped ad may never answer, and a flag left true would make mayLoad refuse the format
    // from then on.
    inFlight(format) = false;
}

void AdController::RequestAndLoadStaticlAd() {
    if (mayLoad(AdType::STATIC)) createAndLoad(AdType::STATIC);
}

void AdController::RequestAndLoadInterstitialAd() {
    if (!mayLoad(AdType::INTERSTITIAL)) return;
    // Raised before the wait, not at the load, so a second request within that second is refused
    // by mayLoad.
    isInterstitialAdBeingRequested = true;
    startSequence(interstitialLoad());
}

engine::Sequence AdController::interstitialLoad() {
    co_await engine::waitReal(1.0);
    // Goes straight to createAndLoad, because mayLoad would see the flag raised by this very
    // request and refuse.
    createAndLoad(AdType::INTERSTITIAL);
}

void AdController::RequestAndLoadRewardedAd() {
    if (mayLoad(AdType::REWARDED)) createAndLoad(AdType::REWARDED);
}

void AdController::RequestAndLoadRewardedInterstitialAd() {
    if (mayLoad(AdType::REWARDED_INTERSTITIAL)) createAndLoad(AdType::REWARDED_INTERSTITIAL);
}

void AdController::RequestAndLoadOpenAd() {
    if (mayLoad(AdType::OPEN_AD)) createAndLoad(AdType::OPEN_AD);
}

// Replaces whatever ad the format has with a new one and starts its load. Callers check mayLoad
// first, since nothing here looks at the connection or the limit.
void AdController::createAndLoad(AdType format) {
    adsLog(info(format).requestLine);
    // Comes before the early returns on purpose: it clears the in-flight flag, which an
    // interstitial has already raised, so a missing service or a failed creation leaves the format
    // free to try again.
    destroyAd(format);
    auto* service = ads();
    if (!service) return;
    auto ad = service->createFullScreenAd(info(format).serviceFormat, adUnitOf(format));
    if (!ad) return;
    // Subscribed before load(), so that an answer given during the call is not missed.
    subscribeCallbacks(format, *ad);
    if (format == AdType::REWARDED_INTERSTITIAL) {
        loadingRewardedInterstitial_ = ad;
    } else if (format == AdType::OPEN_AD) {
        loadingOpenAd_ = ad;
    } else {
        adOf(format) = ad;
    }
    // Set before load() for the same reason: an immediate answer clears the flag, and setting it
    // afterwards would leave it stuck at true.
    inFlight(format) = true;
    ad->load();
}

// The format is captured by value, so the same handlers serve all formats and know which one is
// calling.
void AdController::subscribeCallbacks(AdType format, engine::ads::FullScreenAd& ad) {
    const auto self = handleTo(*this);
    ad.onLoaded.subscribe(self, [this, format] { onLoaded(format); });
    ad.onLoadFailed.subscribe(self, [this, format](const std::string&) { onLoadFailed(format); });
    ad.onOpening.subscribe(self, [this, format] { onOpening(format); });
    ad.onShowFailed.subscribe(self, [this, format](const std::string&) { onShowFailed(format); });
    ad.onClosed.subscribe(self, [this, format] { onClosed(format); });
    if (rewarded(format)) {
        ad.onEarned.subscribe(self,
                              [this, format](const engine::ads::Reward&) { onEarned(format); });
    }
    if (sendAdPaidEvents) {
        ad.onPaid.subscribe(
            self, [this, format](const engine::ads::AdValue& value) { onPaid(format, value); });
    }
}

void AdController::onLoaded(AdType format) {
    adsLog(engine::format("------ {} AD LOADED -------", info(format).label));
    if (format == AdType::REWARDED) isRewardedAdLoaded = true;
    if (format == AdType::REWARDED_INTERSTITIAL) {
        // The exchange empties the loading slot as it fills the kept one. A non-null
        // rewardedInterstitialAd therefore means a loaded ad, which ShowRewardedInterstitialAd
        // relies on when it skips isLoaded().
        rewardedInterstitialAd = std::exchange(loadingRewardedInterstitial_, {});
    }
    if (format == AdType::OPEN_AD) openAd = std::exchange(loadingOpenAd_, {});
    inFlight(format) = false;
    raiseIfAny(info(format).loaded);
}

void AdController::onLoadFailed(AdType format) {
    adsLog(engine::format("------ LOAD FAILED {} AD -------", info(format).label));
    if (format == AdType::REWARDED) isRewardedAdLoaded = true;
    // A failed static or rewarded ad stays in its slot until the next createAndLoad destroys it;
    // the isLoaded() checks keep it from being shown meanwhile.
    if (format == AdType::INTERSTITIAL || keptOnceLoaded(format)) destroyAd(format);
    inFlight(format) = false;
    raiseIfAny(info(format).loadFailed);
}

void AdController::onOpening(AdType format) {
    adsLog(engine::format("------ SHOWING {} AD -------", info(format).label));
    report(std::string(adTypeName(format)));
    if (rewarded(format)) {
        // A reward or close still pending from an earlier ad must not decide this one.
        AdConstants::sawRewarded = false;
        AdConstants::isRewardedAdClosed = false;
    }
    inFlight(format) = false;
    raiseIfAny(info(format).showing);
}

void AdController::onShowFailed(AdType format) {
    adsLog(engine::format("------ SHOWING FAILED {} AD -------", info(format).label));
    inFlight(format) = false;
    // The player asked for a reward and gets no ad, so the notice goes out at once, without the
    // delay of showNoRewardedAdDialog.
    if (rewarded(format)) NoRewardedAdAvailable();
    if (format == AdType::INTERSTITIAL || format == AdType::REWARDED_INTERSTITIAL) {
        destroyAd(format);
    }
    raiseIfAny(info(format).showFailed);
    // Needs the in-flight flag cleared above, or mayLoad would refuse. This retry has no delay.
    if (format == AdType::OPEN_AD) RequestAndLoadOpenAd();
}

// Runs when the player leaves an ad. The spent static or interstitial ad stays in its slot until
// the queued load replaces it.
void AdController::onClosed(AdType format) {
    switch (format) {
        case AdType::STATIC:
        case AdType::INTERSTITIAL:
            adsLog(engine::format("------ CLOSED {} AD -------", info(format).label));
            inFlight(format) = false;
            // Makes the next return to the game skip the app-open ad, so the player does not get
            // two ads in a row.
            AdConstants::IsAdWasShowing = true;
            queueDelayedLoad(format);
            (format == AdType::STATIC ? staticAdClosedMethod : videoAdClosedMethod).raise();
            break;
        case AdType::REWARDED:
        case AdType::REWARDED_INTERSTITIAL:
            rewardClosing(format);
            break;
        case AdType::OPEN_AD:
            adsLog("------ CLOSED OPEN AD -------");
            // A shown app-open ad is spent; the next one loads fresh.
            destroyAd(format);
            // The app-open ad itself must not hold back the next one.
            AdConstants::IsAdWasShowing = false;
            queueDelayedLoad(format);
            break;
    }
}

void AdController::onEarned(AdType format) {
    adsLog(format == AdType::REWARDED ? "------ WATCHED REWARDED AD ------"
                                      : "------ WATCHED REWARDED INTERSTITIAL AD ------");
    AdConstants::sawRewarded = true;
    // Only this mode decides from here; the wait inside rewardDecision gives the closed callback
    // time to arrive.
    if (rewardMethod == RewardsMethod::OnGaveReward) startSequence(rewardDecision());
}

void AdController::onPaid(AdType format, const engine::ads::AdValue& value) {
    adsLog(info(format).paidLine);
    // The slot may already be empty, for instance after a close destroyed the ad, so reportPaid
    // receives a pointer that can be null.
    reportPaid(adOf(format).get(), value);
}

// Expects a non-null handle in the format's slot; the callers check it.
void AdController::showLoaded(AdType format) {
    inFlight(format) = false;
    // Set before show(), because showing and leaving an ad can pause and resume the game, and
    // showOpenAdOnResume reads the flag on that resume.
    AdConstants::IsAdWasShowing = true;
    adOf(format)->show();
}

void AdController::ShowStaticAd(bool /*isShowLoading*/) {
    if (staticAd && staticAd->isLoaded()) {
        showLoaded(AdType::STATIC);
        return;
    }
    ShowCrossPromotionInstead();
    // If a load is already running when the delay ends, mayLoad drops this one, so repeated failed
    // shows do not pile up requests.
    queueDelayedLoad(AdType::STATIC);
    adsLog("------ STATIC AD IS NOT READY YET -------");
}

void AdController::ShowInterstitialAd(bool /*isShowLoading*/) {
    if (interstitialAd && interstitialAd->isLoaded()) {
        showLoaded(AdType::INTERSTITIAL);
        return;
    }
    ShowCrossPromotionInstead();
    queueDelayedLoad(AdType::INTERSTITIAL);
    adsLog("------ INTERSTITIAL AD IS NOT READY YET -------");
}

// Tries the rewarded ad, then a loaded rewarded interstitial in its place, and only then tells the
// player that there is none.
void AdController::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->isLoaded()) {
        showLoaded(AdType::REWARDED);
    } else if (rewardedInterstitialAd) {
        destroyAd(AdType::REWARDED);
        loadAllRewardedAds = true;
        ShowAd(AdType::REWARDED_INTERSTITIAL);
    } else {
        showNoRewardedAdDialog();
        queueDelayedLoad(AdType::REWARDED);
        if (loadAllRewardedAds) queueDelayedLoad(AdType::REWARDED_INTERSTITIAL);
    }
}

// The mirror of ShowRewardedAd. The two cannot call each other endlessly: ShowRewardedAd passes
// the request back only if a rewarded interstitial exists, and this branch runs only when there is
// none.
void AdController::ShowRewardedInterstitialAd() {
    if (rewardedInterstitialAd) {
        showLoaded(AdType::REWARDED_INTERSTITIAL);
    } else if (rewardedAd) {
        loadAllRewardedAds = true;
        ShowAd(AdType::REWARDED);
    } else {
        showNoRewardedAdDialog();
        queueDelayedLoad(AdType::REWARDED_INTERSTITIAL);
        if (loadAllRewardedAds) {
            startSequence(delayedLoad(AdType::REWARDED));
            queueDelayedLoad(AdType::REWARDED);
            loadAllRewardedAds = false;
        }
    }
}

// Captures a handle instead of this, since the controller may be gone by the time the dispatcher
// runs the task; the task then does nothing.
void AdController::queueDelayedLoad(AdType format) {
    engine().dispatcher().enqueue([self = handleTo(*this), format] {
        if (auto* controller = self.get())
            controller->startSequence(controller->delayedLoad(format));
    });
}

// Waits in real time, so a paused or slowed game clock does not hold it up. The connection and the
// limit are checked after the wait, as they stand by then.
engine::Sequence AdController::delayedLoad(AdType format) {
    co_await engine::waitReal(format == AdType::OPEN_AD ? delayForOpenAds : delayAfterShowingAds);
    switch (format) {
        case AdType::STATIC:
            RequestAndLoadStaticlAd();
            break;
        case AdType::INTERSTITIAL:
            RequestAndLoadInterstitialAd();
            break;
        case AdType::REWARDED:
            RequestAndLoadRewardedAd();
            break;
        case AdType::REWARDED_INTERSTITIAL:
            RequestAndLoadRewardedInterstitialAd();
            // Ends the joint reload that ShowRewardedAd asked for, even if mayLoad refused the
            // load just above.
            loadAllRewardedAds = false;
            break;
        case AdType::OPEN_AD:
            RequestAndLoadOpenAd();
            break;
    }
}

void AdController::showNoRewardedAdDialog() {
    // A newer notice replaces one still waiting: one request, at most one dialog.
    stopSequence(noRewardNotice_);
    noRewardNotice_ = startSequence(noRewardedNotice());
}

engine::Sequence AdController::noRewardedNotice() {
    co_await engine::waitReal(delayForNoReward);
    NoRewardedAdAvailable();
}

void AdController::NoRewardedAdAvailable() {
    report("NO_REWARD");
    adsLog("------ NO REWARDED AD AVAILABLE -------");
    noRewardedVideoMethod.raise();
}

// Common end of both rewarded formats: queues the reloads, then records the close. The earned flag
// is left alone, since the reward is settled in decideReward.
void AdController::rewardClosing(AdType format) {
    adsLog(format == AdType::REWARDED ? "------ CLOSED REWARDED AD -------"
                                      : "------ CLOSED REWARDED INTERSTITIAL AD -------");
    inFlight(format) = false;
    queueDelayedLoad(format);
    if (loadAllRewardedAds) {
        loadAllRewardedAds = false;
        const AdType other =
            format == AdType::REWARDED ? AdType::REWARDED_INTERSTITIAL : AdType::REWARDED;
        // Lets the queued load pass mayLoad even if an earlier request of that format is still
        // unanswered; createAndLoad destroys the earlier ad first.
        inFlight(other) = false;
        queueDelayedLoad(other);
    }
    AdConstants::IsAdWasShowing = true;
    // With EveryFrame the closed flag waits, by default 0.25 s, so that an earned callback
    // arriving just after the close is still counted and not taken for a cancel.
    if (rewardMethod == RewardsMethod::EveryFrame) {
        startSequence(closedFlagAfterDelay());
    } else {
        AdConstants::isRewardedAdClosed = true;
    }
    // Frees the slot at once, so a non-null handle keeps meaning a showable ad. The reload queued
    // above begins later and is not touched.
    if (format == AdType::REWARDED_INTERSTITIAL) destroyAd(format);
}

engine::Sequence AdController::closedFlagAfterDelay() {
    co_await engine::waitReal(delayForGaveReward);
    AdConstants::isRewardedAdClosed = true;
}

// Acts only if the close was recorded before the wait ended. A second sequence finds the flag
// already cleared by decideReward and does nothing, so one ad is not paid twice.
engine::Sequence AdController::rewardDecision() {
    co_await engine::waitReal(delayForGaveReward);
    if (AdConstants::isRewardedAdClosed) decideReward();
}

// Copies the earned flag, then clears both flags before calling out, so that code run by the grant
// or the cancel cannot see this ad's outcome as its own.
void AdController::decideReward() {
    const bool earned = AdConstants::sawRewarded;
    AdConstants::sawRewarded = false;
    AdConstants::isRewardedAdClosed = false;
    if (earned) {
        GaveReward();
    } else {
        CancelRewardedAd();
    }
}

// Shows a loaded app-open ad unless another ad has just been on screen. After an interstitial the
// first return only clears IsAdWasShowing; the second one, with the flag false, shows the ad.
void AdController::showOpenAdOnResume() {
    if (isOpenAdBeingRequested || !AdConstants::GetInternetStatus() || AdConstants::limitAds) {
        return;
    }
    if (openAd && !AdConstants::IsAdWasShowing) {
        isOpenAdBeingRequested = false;
        openAd->show();
        return;
    }
    AdConstants::IsAdWasShowing = false;
    // Loads only when none is kept; an ad skipped because of the flag stays ready for the next
    // return.
    if (!openAd) queueDelayedLoad(AdType::OPEN_AD);
}

}  // namespace starmane
