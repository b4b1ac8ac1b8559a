/*
 * Tracks one rewarded video request at a time, from locking the screen's buttons to the reward or
 * to nothing.
 */
#include "game/bonus/RewardedRequest.h"

#include "engine/core/Component.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBackManager.h"

namespace starmane {

bool RewardedRequest::request(RewardTypes type, engine::Component& screen, UnicornMenus menu,
                              std::function<void()> reward, std::function<void(bool)> lock) {
    if (pending_) return false;
    lock_ = std::move(lock);
    pending_ = true;
    if (lock_) lock_(true);
    // Subscribed before the request goes out, so a notice raised during that call is heard.
    noVideo_ = AdController::noRewardedVideoMethod.subscribe([this] { cameToNothing(); });
    cancelled_ = AdController::cancelRewardedAdMethod.subscribe([this] { cameToNothing(); });
    const bool asked = PluginCallBackManager::RequestRewardedVideo(
        type, {engine::handleTo(screen), std::move(reward), {}}, menu);
    if (!asked) cameToNothing();
    return asked;
}

void RewardedRequest::settle() {
    pending_ = false;
    noVideo_.reset();
    cancelled_.reset();
}

void RewardedRequest::cameToNothing() {
    // A notice may already have ended the request when request() calls this for a refusal; the
    // check keeps the unlock from running twice.
    if (!pending_) return;
    settle();
    if (lock_) lock_(false);
}

}  // namespace starmane
