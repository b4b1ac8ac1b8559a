/*
 * Builds hidden cards from the configured list, then shows the few that chooseCards() picks. The
 * list index ties it together: it is the card's ID, the key for looking it up in ButtonToBeShown
 * and the value kept in Numbers and NumbersFixed. started() creates the cards before
 * SetFreeStuff() looks them up; after that the cards handle their own taps.
 */
#include "game/economy/FreeStuffManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/economy/FreeStufCardManager.h"
#include "game/menus/MenuManagerScript.h"

namespace starmane {

void FreeStuffManager::started() {
    if (auto* router = PluginCallBackManager::instance.get()) router->ScreensCall("FreeStuff");
    onClick(BackButton, [this] { Back(); });
    createCards();
    SetFreeStuff();
}

void FreeStuffManager::createCards() {
    engine::Scene::Construction building(object().scene());
    for (std::size_t i = 0; i < CardsDetails.size(); ++i) {
        const FreeStuff& details = CardsDetails[i];
        engine::SceneObject& card = object().scene().instantiate(CardsPrefab, ParentObject.get());
        auto* manager = card.getComponent<FreeStufCardManager>();
        if (!manager) continue;
        FreeStufCard& widgets = manager->CardAttributes;
        if (widgets.Detials) widgets.Detials->text = details.Details;
        if (widgets.Icon) {
            widgets.Icon->sprite = details.ItemIcon.sprite;
            widgets.Icon->color = details.ItemIcon.color;
        }
        // FreeStufCardManager::created() copies PrefId and reads ID, so these fields have to be
        // filled in before it runs.
        widgets.NumberOfVideosOrignal = details.NumberOfVideosToWatch;
        widgets.PrefId = details.Item_pref_Id;
        manager->ID = static_cast<int>(i);
        manager->board = handleTo(*this);
        card.setActive(false);
        ButtonToBeShown.push_back(handleTo(*manager));
    }
}

void FreeStuffManager::SetFreeStuff() {
    std::vector<bool> inProgress;
    std::vector<bool> gone;
    for (const FreeStuff& details : CardsDetails) {
        const std::string& key = details.Item_pref_Id;
        // A card with enough videos but no claim yet also counts as in progress, so an earned
        // reward is favoured on the next board.
        inProgress.push_back(free_stuff::watched(key) > 0);
        gone.push_back(free_stuff::claimed(key) || free_stuff::alreadyOwned(details.id, key));
    }
    const std::vector<int> chosen = free_stuff::chooseCards(inProgress, gone, engine().random());
    // Six picks split three and three, four split three and one; the minimum keeps the iterator in
    // range for a shorter list.
    Numbers.assign(chosen.begin(), chosen.begin() + std::min<std::ptrdiff_t>(3, chosen.size()));
    NumbersFixed.assign(chosen.begin() + static_cast<std::ptrdiff_t>(Numbers.size()), chosen.end());
    number = static_cast<int>(chosen.size());
    for (int index : chosen) {
        if (FreeStufCardManager* card = ButtonToBeShown[static_cast<std::size_t>(index)].get()) {
            // Only switches cards on; it relies on createCards() having left them off.
            card->object().setActive(true);
        }
    }
}

std::vector<FreeStufCardManager*> FreeStuffManager::shownCards() const {
    std::vector<FreeStufCardManager*> shown;
    for (int index : Numbers)
        shown.push_back(ButtonToBeShown[static_cast<std::size_t>(index)].get());
    for (int index : NumbersFixed) {
        shown.push_back(ButtonToBeShown[static_cast<std::size_t>(index)].get());
    }
    // A one-time card switches itself off once claimed, so the stored picks can include cards no
    // longer on show.
    std::erase_if(shown, [](const FreeStufCardManager* card) {
        return !card || !card->object().activeSelf();
    });
    return shown;
}

void FreeStuffManager::cancelPendingVideos() {
    // Goes through the hidden cards too, so the caller's next request is the only one this board
    // has waiting.
    for (const engine::Handle<FreeStufCardManager>& card : ButtonToBeShown) {
        if (card) PluginCallBackManager::unregisterReceiver(*card);
    }
}

void FreeStuffManager::Back() {
    buttonFeedback();
    if (InGamePlay) {
        closeScreen();
    } else {
        replaceWith([](MenuManagerScript& menus) { return menus.MainMenu; });
    }
}

}  // namespace starmane
