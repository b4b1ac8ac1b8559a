/*
 * Tracks an ad's load state and ends its life by flipping the lifeline its handles share.
 */
#include "engine/ads/MobileAds.h"

namespace engine::ads {

AdObject::~AdObject() {
    // Handles may outlive the ad; this makes them read null.
    lifeline_->alive = false;
}

void AdObject::destroy() {
    if (destroyed()) return;
    lifeline_->alive = false;
    loaded_ = false;
    loading_ = false;
    // Virtual, so a full-screen ad also drops its show, close and reward subscribers.
    clearCallbacks();
}

void AdObject::clearCallbacks() {
    onLoaded.clear();
    onLoadFailed.clear();
    onOpening.clear();
    onPaid.clear();
}

void FullScreenAd::clearCallbacks() {
    AdObject::clearCallbacks();
    onShowFailed.clear();
    onClosed.clear();
    onEarned.clear();
}

void AdObject::markLoading() {
    loading_ = true;
    loaded_ = false;
}

void AdObject::markLoaded(ResponseInfo info) {
    responseInfo_ = std::move(info);
    loading_ = false;
    loaded_ = true;
}

void AdObject::markLoadFailed() {
    loading_ = false;
    loaded_ = false;
}

}  // namespace engine::ads
