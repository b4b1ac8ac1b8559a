/*
 * Runs the platform's review flow in two callback steps, request and then launch. The reviewing_
 * flag covers the whole run, so each way out must clear it or later StartReview calls do nothing.
 */
#include "game/ads/InAppReviewManager.h"

#include "engine/ads/AppServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace starmane {

void InAppReviewManager::StartReview() {
    if (reviewing_) return;
    reviewing_ = true;
    startSequence(review());
}

engine::Sequence InAppReviewManager::review() {
    co_await engine::waitReal(0.1);
    auto* service = engine().service<engine::ads::InAppReview>();
    if (!service) {
        reviewing_ = false;
        co_return;
    }
    // The callbacks hold a handle instead of this, because the component may be destroyed before
    // the platform answers.
    service->requestReviewFlow([self = handleTo(*this)](std::optional<engine::ads::ReviewInfo> info,
                                                        const std::string& error) {
        auto* manager = self.get();
        if (!manager) return;
        auto* review = manager->engine().service<engine::ads::InAppReview>();
        if (!info || !error.empty() || !review) {
            manager->reviewing_ = false;
            return;
        }
        review->launchReviewFlow(*info, [self] {
            if (auto* done = self.get()) done->reviewing_ = false;
        });
    });
}

}  // namespace starmane
