/*
 * Runs one video promotion from activation to closing. Activation resets the state, restarts the
 * player and starts a one-second countdown, which decides when the exit appears and when a
 * playable promotion stops for a tap. The tap resumes the video with a new countdown. Closing
 * hides the object and, if the controller marked the promotion as rewarded, has the ad controller
 * pay.
 */
#include "game/ads/OrvoVideoCrossPromotions.h"

#include "engine/ads/AppServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdController.h"
#include "game/ads/OrvoCPAdController.h"
#include "game/analytics/OrvoAnalysisManager.h"

#include <cmath>
#include <string>

namespace starmane {
namespace {

constexpr double kTick = 1.0;
constexpr double kExitAfterDetail = 2.0;
// A skippable promotion offers its detail and then its exit below this many seconds left.
constexpr double kSkippableFrom = 5.0;

using engine::setActive;

void hideNativeBanner() {
    if (AdController* ads = AdController::instance.get()) {
        ads->DestroyBannerAd(AdController::BannerAdTypes::NATIVE);
    }
}

bool skippable() {
    const OrvoCPAdController* controller = OrvoCPAdController::instance.get();
    return controller && controller->isSkipable;
}

}  // namespace

void OrvoVideoCrossPromotions::activated() {
    setActive(exitButton, false);
    setActive(tutorial, false);
    setActive(detailWidget, false);
    if (timerText) timerText->object().setActive(true);
    waitingForTap_ = false;
    pausedOnce_ = false;
    exitComing_ = false;
    closed_ = false;
    if (engine::VideoPlayer* player = vp.get()) {
        player->stop();
        player->play();
        // From here on videoLength holds the seconds left, not the full length, because timer()
        // counts it down.
        videoLength = player->length();
    }
    showTime();
    // An old countdown left running beside the new one would take two seconds off for each that
    // passes.
    stopSequence(timer_);
    timer_ = startSequence(timer());
}

void OrvoVideoCrossPromotions::showTime() {
    if (timerText)
        timerText->text = std::to_string(static_cast<long long>(std::floor(videoLength)));
}

// One pass per real second. A skippable 30-second video has 4 left after 26 ticks, the first value
// below 5, and starts its exit then; the countdown itself goes on until 1 second is left or the
// player no longer plays.
engine::Sequence OrvoVideoCrossPromotions::timer() {
    while (true) {
        hideNativeBanner();
        co_await engine::waitReal(kTick);
        videoLength -= kTick;
        showTime();
        if (skippable() && videoLength < kSkippableFrom && !exitComing_) {
            exitComing_ = true;
            startSequence(exitSoon());
        }
        const engine::VideoPlayer* player = vp.get();
        if (videoLength <= 1.0 || !player || !player->playing()) break;
        // Rounding down lets a fractional length match: with pauseIndex 10 the stop comes at 10.4
        // left. After the tap the time left is still below pauseIndex, so pausedOnce_ is what
        // prevents a second stop.
        if (playableAd && !pausedOnce_ && std::floor(videoLength) <= pauseIndex) {
            stopVideo();
            co_return;
        }
    }
    reachTheEnd();
}

// Both callers set exitComing_ before starting this, so the detail panel and the exit are brought
// up once per activation.
engine::Sequence OrvoVideoCrossPromotions::exitSoon() {
    setActive(detailWidget, true);
    co_await engine::waitReal(kExitAfterDetail);
    setActive(exitButton, true);
}

// A promotion that cannot be skipped gets its exit only here; a skippable one usually has it on
// the way already.
void OrvoVideoCrossPromotions::reachTheEnd() {
    if (timerText) timerText->object().setActive(false);
    if (!exitComing_) {
        exitComing_ = true;
        startSequence(exitSoon());
    }
}

void OrvoVideoCrossPromotions::stopVideo() {
    pausedOnce_ = true;
    waitingForTap_ = true;
    setActive(tutorial, true);
    if (engine::VideoPlayer* player = vp.get()) player->pause();
    stopSequence(timer_);
}

void OrvoVideoCrossPromotions::resumeVideo() {
    // Taps count only during the stop, otherwise each one would restart the countdown.
    if (!waitingForTap_) return;
    waitingForTap_ = false;
    setActive(tutorial, false);
    if (engine::VideoPlayer* player = vp.get()) player->play();
    stopSequence(timer_);
    timer_ = startSequence(timer());
}

void OrvoVideoCrossPromotions::openLink() {
    // Coming back from the store is no reason for an app-open ad.
    AdConstants::IsAdWasShowing = true;
    if (auto* store = engine().service<engine::ads::StorePage>()) store->open(gplink);
}

void OrvoVideoCrossPromotions::closeAd() {
    // A second press on the exit must not pay or report again; activated() clears the flag for the
    // next showing.
    if (closed_) return;
    closed_ = true;
    stopSequence(timer_);
    if (engine::VideoPlayer* player = vp.get()) player->pause();
    object().setActive(false);
    OrvoCPAdController* controller = OrvoCPAdController::instance.get();
    auto* analytics = OrvoAnalysisManager::Instance();
    if (controller && controller->isRewarded) {
        // Closed early or not, a rewarded promotion pays once.
        controller->isRewarded = false;
        engine::log::info("Gave Reward here");
        if (AdController* ads = AdController::instance.get()) ads->GaveReward();
        if (analytics) analytics->AdAnalysis("CP_REWARD", "none");
    } else if (analytics) {
        analytics->AdAnalysis("CP_VIDEO", "none");
    }
    if (controller) controller->isSkipable = false;
}

}  // namespace starmane
