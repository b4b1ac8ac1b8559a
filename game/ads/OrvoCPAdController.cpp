/*
 * Keeps one video promotion active at a time and holds the two flags that tell it how to behave.
 * Both public show methods set the flags and end in show(); the promotion reads isSkipable while
 * it counts down and isRewarded when it closes.
 */
#include "game/ads/OrvoCPAdController.h"

#include "engine/core/SceneObject.h"
#include "game/ads/AdController.h"
#include "game/ads/OrvoVideoCrossPromotions.h"

namespace starmane {
namespace {

void hideNativeBanner() {
    if (AdController* ads = AdController::instance.get()) {
        ads->DestroyBannerAd(AdController::BannerAdTypes::NATIVE);
    }
}

}  // namespace

void OrvoCPAdController::created() {
    instance.replace(*this);
}

// Hands out indices in a circle: three promotions give 0, 1, 2, 0. An empty list gives 0 as well,
// which show() then turns away.
int OrvoCPAdController::nextAd() {
    if (videoAds.empty()) return 0;
    const int ad = next_;
    next_ = (next_ + 1) % static_cast<int>(videoAds.size());
    return ad;
}

OrvoVideoCrossPromotions* OrvoCPAdController::showing() const {
    for (const auto& ad : videoAds) {
        if (ad && ad->object().activeSelf()) return ad.get();
    }
    return nullptr;
}

void OrvoCPAdController::showVideoCrossPromotion(int ad) {
    hideNativeBanner();
    isRewarded = false;
    isSkipable = true;
    show(ad);
}

void OrvoCPAdController::showRewardedCrossPromotions(int ad) {
    // A promotion that pays is watched to its end.
    isRewarded = true;
    isSkipable = false;
    show(ad);
    hideNativeBanner();
}

void OrvoCPAdController::show(int ad) {
    if (ad < 0 || ad >= static_cast<int>(videoAds.size()) ||
        !videoAds[static_cast<std::size_t>(ad)])
        return;
    // A second show while one plays takes its place.
    for (const auto& other : videoAds) {
        // The chosen promotion is switched off too, so it goes from inactive to active even if it
        // was already showing.
        if (other) other->object().setActive(false);
    }
    videoAds[static_cast<std::size_t>(ad)]->object().setActive(true);
}

}  // namespace starmane
