/*
 * Shows the next gift's picture on the daily gift button and, on a claim, grants that gift and
 * moves the stored index on by one. The index lives in the store, so SetUI reads it afresh on each
 * call; Claim must therefore grant, then advance, then redraw.
 */
#include "game/economy/ClaimRewardClicked.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/DailyGifts.h"
#include "game/economy/DailyRewards.h"
#include "game/menus/MainMenu.h"
#include "game/state/GameConstants.h"

namespace starmane {

void ClaimRewardClicked::activated() {
    SetUI();
}

int ClaimRewardClicked::GetRewardNumber() const {
    return nextGift();
}

void ClaimRewardClicked::RewardNumber() {
    GameConstants::updateConstant(keys::PlayingDay.name, GetRewardNumber() + 1);
}

void ClaimRewardClicked::SetUI() {
    auto* picture = RewardSprite.get();
    const int next = GetRewardNumber();
    if (!giftSequenceOver()) {
        if (picture && next >= 0 && next < static_cast<int>(RewardSprites.size())) {
            picture->show(RewardSprites[static_cast<std::size_t>(next)]);
        }
        return;
    }
    // The timer rewrites the button and the text after each frame, so it is disabled before the
    // closing text goes in.
    if (auto* timer = object().getComponent<DailyRewards>()) {
        timer->setEnabled(false);
        if (auto* button = timer->dailySpinButton.get()) button->interactable = false;
    }
    if (picture) picture->show(DefaultSprite);
    if (auto* text = TimerText.get()) text->text = claimedText;
}

void ClaimRewardClicked::Claim() {
    GameConstants::SetGifts(GameConstants::GetGifts() - 1);
    if (!giftSequenceOver()) {
        // Index 5 grants the last gift and stores 6, so the SetUI below already takes the finished
        // branch.
        grantGift(GetRewardNumber());
        RewardNumber();
    }
    // After the gift: the menu's video badge goes once the last one is given.
    if (auto* menu = mainMenu.get()) menu->checkGifts();
    SetUI();
}

}  // namespace starmane
