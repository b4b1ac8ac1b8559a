/*
 * Turns taps on item cards into trying on, buying, video requests and wearing, and redraws the
 * panel from the store. ItemPurchsed and SelectedItemNumber hold the trying-on state: while
 * ItemPurchsed is false, the preview shows the selected item in place of the worn one. A video
 * request is kept outside the panels in one shared record; AddAndCheckAd takes it back when a
 * video pays out, and grant then finishes an unlock just as it does a gem purchase.
 */
#include "game/menus/ItemPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/menus/SelectionKit.h"

namespace starmane {
namespace {

using selection::at;
using selection::showAt;

// Shared by every panel; a live panel handle is what marks the record as in use.
ItemPanelManager::ItemRequest& request() {
    static ItemPanelManager::ItemRequest pending;
    return pending;
}

}  // namespace

const ItemPanelManager::ItemRequest* ItemPanelManager::pendingRequest() {
    return request().panel ? &request() : nullptr;
}

void ItemPanelManager::cancelPendingRequest() {
    // Must come before the reset, which drops the panel handle needed here.
    if (auto* panel = request().panel.get()) PluginCallBackManager::unregisterReceiver(*panel);
    request() = {};
}

void ItemPanelManager::created() {
    for (int n = 0; n < static_cast<int>(ItemButtons.size()); ++n) {
        if (auto* card = ItemButtons[static_cast<std::size_t>(n)].get()) {
            card->onClick.subscribe(handleTo(*this), [this, n] { ItemClickListener(n); });
        }
    }
    // The buy button is the second tap on the item it belongs to.
    for (int n = 0; n < static_cast<int>(Buy.size()); ++n) {
        if (auto* buy = Buy[static_cast<std::size_t>(n)].get()) {
            buy->onClick.subscribe(handleTo(*this), [this, n] { ItemClickListener(n); });
        }
    }
}

void ItemPanelManager::activated() {
    backToWorn();
}

// The preview unicorn is shared by every panel: one closed while trying an item on gives it its
// worn item back.
void ItemPanelManager::deactivated() {
    backToWorn();
}

void ItemPanelManager::destroyed() {
    // Another panel's request is left alone.
    if (request().panel.refersTo(this)) request() = {};
    PluginCallBackManager::unregisterReceiver(*this);
}

void ItemPanelManager::backToWorn() {
    hideBuy();
    SelectedItemNumber = 0;
    ItemPurchsed = true;
    Refresh();
}

int ItemPanelManager::count() const {
    return CharaterCustomization::itemCount(ItemType);
}

std::string ItemPanelManager::priceLabel(int n) const {
    if (CharaterCustomization::IsItemPurchased(ItemType, n)) return UnlockedText;
    if (paidWithVideos(n)) {
        return adBasedProps.getAdsNeededString(CharaterCustomization::kindName(ItemType), n);
    }
    return std::to_string(price);
}

void ItemPanelManager::Refresh() {
    const int worn = CharaterCustomization::wornItem(ItemType);
    const bool tryingOn = !ItemPurchsed;
    for (int n = 0; n < count(); ++n) {
        const bool owned = CharaterCustomization::IsItemPurchased(ItemType, n);
        // A stored worn item that is not owned gets neither the mark nor its model.
        const bool isWorn = owned && n == worn;
        if (auto* label = at(ItemPrice, n)) label->text = priceLabel(n);
        showAt(CoinsObject, n, !owned);
        showAt(SelectedItem, n, isWorn);
        if (const ItemModel* model = modelAt(ItemObjects, n)) {
            // With item 1 worn and item 4 on trial, the mark stays on card 1 while the preview
            // shows only model 4.
            model->show(tryingOn ? n == SelectedItemNumber : isWorn);
        }
    }
}

void ItemPanelManager::ShowBuy(int Number) {
    for (int n = 0; n < static_cast<int>(Buy.size()); ++n) showAt(Buy, n, n == Number);
}

void ItemPanelManager::hideBuy() {
    ShowBuy(-1);
}

void ItemPanelManager::tryOn(int n) {
    ItemPurchsed = false;
    SelectedItemNumber = n;
    Refresh();
    ShowBuy(n);
}

// An owned item is worn at once. A locked one needs two taps in a row: tapping 4 tries it on and
// tapping 4 again pays, but tapping 5 in between moves the trial to 5, so 4 needs two taps again.
void ItemPanelManager::ItemClickListener(int ItemNumber) {
    const int n = ItemNumber;
    if (n < 0 || n >= count()) return;
    CurrentIndex = n;
    // Tapping the item whose video is awaited calls the request off.
    if (const ItemRequest* pending = pendingRequest();
        pending && pending->kind == ItemType && pending->number == n) {
        cancelPendingRequest();
        return;
    }
    if (CharaterCustomization::IsItemPurchased(ItemType, n)) {
        wear(n);
    } else if (ItemPurchsed || SelectedItemNumber != n) {
        tryOn(n);
    } else if (paidWithVideos(n)) {  // the second tap on the item tried on pays for it
        requestVideo(n);
    } else {
        buyWithGems(n);
    }
}

void ItemPanelManager::buyWithGems(int n) {
    // Too few gems: the item stays tried on, and nothing is charged.
    if (!selection::payGems(price)) return;
    grant(n);
}

void ItemPanelManager::requestVideo(int n) {
    // One request for all panels: a new one replaces any earlier one.
    cancelPendingRequest();
    // Recorded before the asking, so AddAndCheckAd finds it whenever it is called.
    request() = {handleTo(*this), ItemType, n};
    const bool asked = PluginCallBackManager::RequestRewardedVideo(
        RewardTypes::AdsPropUnlock,
        {handleTo<engine::Component>(*this), [this] { AddAndCheckAd(); }, {}},
        UnicornMenus::Character_Selection);
    // A record left behind after a refusal would turn the next tap on this item into a
    // cancellation.
    if (!asked) request() = {};
}

void ItemPanelManager::AddAndCheckAd() {
    PluginCallBackManager::unregisterReceiver(*this);
    const ItemRequest paid = request();
    if (!paid.panel.refersTo(this)) return;
    // Cleared before paying, so that one request cannot pay twice.
    request() = {};
    const int n = paid.number;
    const std::string_view kind = CharaterCustomization::kindName(paid.kind);
    // The count goes up by one, say from 1 to 2, and the result of setAdsNeeded decides whether
    // the item is granted. An item that came to be owned in the meantime is not counted.
    if (!CharaterCustomization::IsItemPurchased(paid.kind, n) &&
        adBasedProps.setAdsNeeded(kind, n, adBasedProps.GetAdsNeeded(kind, n) + 1)) {
        grant(n);
        return;
    }
    Refresh();
}

// Bought or unlocked: the preview shows off its new item, which is worn at once.
void ItemPanelManager::grant(int n) {
    ItemPurchsed = true;
    if (auto* animator = PlayerAnim.get()) animator->play(showOffState, 0.f);
    hideBuy();
    // Refresh at the end reads ownership and the worn item, so both are stored first.
    CharaterCustomization::PurchasedItem(ItemType, n);
    CharaterCustomization::SetSelectedItem(ItemType, n);
    selection::playSound("gift");
    Refresh();
}

void ItemPanelManager::wear(int n) {
    ItemPurchsed = true;
    CharaterCustomization::SetSelectedItem(ItemType, n);
    if (ItemType == Items::Hair) {
        if (auto* switcher = CharaterCustomization::Instance.get()) switcher->Caps = false;
    }
    hideBuy();
    Refresh();
}

void ItemPanelManager::scrollToWorn() {
    auto* list = bar.get();
    const auto* card = at(ItemButtons, CharaterCustomization::wornItem(ItemType));
    const auto* entry = card ? card->object().getComponent<engine::ui::RectTransform>() : nullptr;
    if (!list || !entry) return;
    // The scroll depends on the card's position, so the layout has to be up to date first.
    selection::layoutNow(engine());
    selection::scrollIntoView(*list, *entry);
}

}  // namespace starmane
