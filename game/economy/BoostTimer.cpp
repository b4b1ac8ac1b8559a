#include "game/economy/BoostTimer.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/state/GameConstants.h"
#include "game/state/GreatNotifactions.h"
#include "game/state/UniversalHealthManger.h"

namespace starmane {
namespace {

constexpr int kLowHealthBits = 3;

bool outOfEnergy() {
    return UniversalHealthManger::GetHealthCount() <= 0;
}

// Out of energy with few bits left: the stable is where energy comes back.
bool lowOnEnergy() {
    return outOfEnergy() && UniversalHealthManger::GetHealthBits() <= kLowHealthBits;
}

void show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (auto* target = object.get()) target->setActive(shown);
}

}  // namespace

void BoostTimer::created() {
    wake(dailySpinButton.get(), false);
    dateCheck();
    if (UniversalHealthManger::IsUnlimitedHealth()) return;
    switch (GameConstants::GetBoost()) {
        case 2:
            show(WatchadButton, false);
            setRemaining("1");
            break;
        case 1:
            showBadge(true);
            setRemaining("0");
            if (lowOnEnergy()) show(Tutorial, true);
            break;
        default:
            showBadge(false);
            break;
    }
}

void BoostTimer::afterFrame() {
    const bool ready = dayPassed() || GameConstants::GetBoost() > 1;
    // Unlimited energy has no use for a boost: the menu keeps the stable closed then.
    wake(dailySpinButton.get(), ready && !UniversalHealthManger::IsUnlimitedHealth());
    if (ready) {
        showReady();
    } else {
        showCountingDown();
    }
}

void BoostTimer::showReady() {
    // The icon and text follow the state even with boosts in hand: a video bought during the
    // countdown would otherwise leave the countdown frozen on a ready button.
    if (auto* icon = IconBOOST_TIMER.get()) icon->show(Boost);
    showText(readyText);
    if (GameConstants::GetBoost() <= 0) {
        if (GameConstants::GetBoost() < 0) GameConstants::SetBoost(0);
        setRemaining("1");
        showBadge(false);
    }
    show(Tutorial, lowOnEnergy());
}

void BoostTimer::showCountingDown() {
    showCountdown();
    setRemaining("0");
    if (auto* icon = IconBOOST_TIMER.get()) icon->show(Timer);
    if (!outOfEnergy()) show(Tutorial, false);
}

void BoostTimer::showBadge(bool video) {
    show(WatchadButton, video);
    show(RemaingBoosts, !video);
}

void BoostTimer::setRemaining(const char* text) {
    if (auto* label = RewardRemaining.get()) label->text = text;
}

void BoostTimer::playdailySpinButton() {
    startWait();
    GreatNotifactions::SendClaimBoostNotication();
}

}  // namespace starmane
