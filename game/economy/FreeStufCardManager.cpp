/*
 * Runs one card from tap to payout, with its progress kept in the store under `pref`. A tap either
 * requests a rewarded video, whose callback counts it and redraws, or claims the reward once
 * enough videos are counted. created() must run first, since it sets `pref` and the required count
 * that the other methods read.
 */
#include "game/economy/FreeStufCardManager.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/economy/FreeStuffManager.h"

#include <algorithm>
#include <string>

namespace starmane {

void FreeStufCardManager::created() {
    pref = CardAttributes.PrefId;
    object().setName(pref + " " + std::to_string(ID));
    // A reward owned through another route counts as claimed, so draw() hides the card.
    if (free_stuff::alreadyOwned(ID, pref)) free_stuff::markClaimed(pref);
    free_stuff::configureRequired(pref, CardAttributes.NumberOfVideosOrignal);
    onClickOf(VideoBase);
    onClickOf(Claim);
}

void FreeStufCardManager::onClickOf(const engine::Handle<engine::ui::Button>& button) {
    if (button) button->onClick.subscribe(handleTo(*this), [this] { CardClikedListner(); });
}

void FreeStufCardManager::started() {
    if (AdLabel) AdLabel->setActive(true);
    draw();
}

bool FreeStufCardManager::ready() const {
    return free_stuff::watched(pref) >= free_stuff::required(pref);
}

bool FreeStufCardManager::pending() const {
    return PluginCallBackManager::isRegistered(*this);
}

void FreeStufCardManager::draw() {
    if (free_stuff::claimed(pref)) {
        object().setActive(false);
        return;
    }
    if (CardAttributes.NumberOfVideosToWatch) {
        CardAttributes.NumberOfVideosToWatch->text =
            std::to_string(std::min(free_stuff::watched(pref), free_stuff::required(pref))) +
            " / " + std::to_string(CardAttributes.NumberOfVideosOrignal);
    }
    engine::setActive(VideoBase, !ready());
    engine::setActive(Claim, ready());
}

void FreeStufCardManager::CardClikedListner() {
    // Has to come before the new request, because it unregisters this card along with the others.
    if (FreeStuffManager* owner = board.get()) owner->cancelPendingVideos();
    if (ready()) {
        ClaimTheReward();
        return;
    }
    // Watched after the board closed, the video still counts for the card.
    const std::string key = pref;
    PluginCallBackManager::RequestRewardedVideo(
        RewardTypes::FreeStruff,
        {handleTo(*this), [this] { SetNumberOfAdsWatched(); },
         [key] { free_stuff::countVideo(key); }},
        UnicornMenus::Other);
}

void FreeStufCardManager::SetNumberOfAdsWatched() {
    free_stuff::countVideo(pref);
    draw();
}

void FreeStufCardManager::ClaimTheReward() {
    if (!ready() || free_stuff::claimed(pref)) return;
    // A failed grant leaves the watched count untouched, so the card stays claimable.
    if (!free_stuff::grant(ID, pref)) return;
    if (free_stuff::repeatable(ID)) {
        // With the count back at 0, ready() turns false and a second tap asks for a video instead
        // of paying again.
        free_stuff::setWatched(pref, 0);
    } else {
        free_stuff::markClaimed(pref);
    }
    draw();
}

}  // namespace starmane
