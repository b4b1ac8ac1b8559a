#include "game/economy/DailyRewards.h"

#include "game/state/GameConstants.h"
#include "game/state/GreatNotifactions.h"

namespace starmane {

void DailyRewards::created() {
    wake(dailySpinButton.get(), false);
    dateCheck();
}

void DailyRewards::afterFrame() {
    const bool available = dayPassed();
    wake(dailySpinButton.get(), available);
    if (available) {
        showText(availableText);
    } else {
        showCountdown();
    }
}

void DailyRewards::playdailySpinButton() {
    // Disabled once the gifts are all given: there is no next gift to wait or remind for.
    if (!enabled() || GameConstants::GetGifts() > 0) return;
    startWait();
    showText(collectedText);
    GreatNotifactions::SendClaimRewardNotication();
}

}  // namespace starmane
