/*
 * While active, listens to the DailyReward on the same object and adds each claimed day's reward
 * to a stored total.
 */
#include "game/economy/IntegrationDailyRewards.h"

#include "engine/core/SceneObject.h"
#include "game/economy/DailyReward.h"
#include "game/state/GameConstants.h"
#include "game/state/SaturatingAdd.h"

namespace starmane {

void IntegrationDailyRewards::activated() {
    if (auto* calendar = object().getComponent<DailyReward>()) {
        claims_ =
            calendar->onClaimPrize.subscribe([this](int day) { OnClaimPrizeDailyRewards(day); });
    }
}

void IntegrationDailyRewards::deactivated() {
    // The callback captures this, so the subscription is dropped as soon as the component goes
    // inactive.
    claims_.reset();
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    const auto* calendar = object().getComponent<DailyReward>();
    const Reward* reward = calendar ? calendar->GetReward(day) : nullptr;
    if (!reward) return;
    // The sum saturates, so a very large total stays at the limit and does not wrap.
    GameConstants::updateExtraConstant(
        keys::MyRewardKey.name,
        saturatingAdd(GameConstants::read(keys::MyRewardKey), reward->reward));
}

}  // namespace starmane
