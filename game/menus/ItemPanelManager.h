#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/CharaterCustomization.h"
#include "game/menus/ItemModel.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
namespace ui {
class Button;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

namespace starmane {

// The panel of one item kind in the character selection: a card per item with its price, its
// "UNLOCKED" label and its worn mark, and the item's model on the preview unicorn. A first tap on
// a locked item tries it on the preview; a second tap (or its buy button) buys it with gems or
// asks for the rewarded video that unlocks it. An owned item is worn at a tap.
class ItemPanelManager : public engine::Component {
  public:
    using Items = CharaterCustomization::Items;

    // The video an item is being unlocked with: one for all panels, so a video pays one item,
    // and the item it pays is the one it was asked for, whatever was tapped since.
    struct ItemRequest {
        engine::Handle<ItemPanelManager> panel;
        Items kind = Items::Wings;
        int number = -1;
    };
    // The pending request, if one is waiting for its video (its panel alive).
    static const ItemRequest* pendingRequest();

    AdBasedProps adBasedProps;
    Items ItemType = Items::Wings;
    // The gem price of every gem-priced item of this panel.
    int price = 100;
    // Per item: its card, price label, price badge (gem or video picture), worn mark, model on
    // the preview unicorn and buy button (shown while the item is tried on).
    std::vector<engine::Handle<engine::ui::Button>> ItemButtons;
    std::vector<engine::Handle<engine::ui::Text>> ItemPrice;
    std::vector<engine::Handle<engine::SceneObject>> CoinsObject;
    std::vector<engine::Handle<engine::SceneObject>> SelectedItem;
    std::vector<ItemModel> ItemObjects;
    std::vector<engine::Handle<engine::ui::Button>> Buy;
    // The label of an owned item, in the language of the screen.
    std::string UnlockedText = "UNLOCKED";
    // The list of cards, scrolled to the worn item when the panel opens.
    engine::Handle<engine::ui::ScrollView> bar;
    // The preview unicorn's animator and the state it plays on getting a new item.
    engine::Handle<engine::Animator> PlayerAnim;
    std::string showOffState = "trample1";

    // The item tried on (while ItemPurchsed is false) and the one last tapped.
    int SelectedItemNumber = 0;
    bool ItemPurchsed = true;
    int CurrentIndex = 0;

    void ItemClickListener(int ItemNumber);
    // A video paid out for the pending request.
    void AddAndCheckAd();
    void ShowBuy(int Number);
    void hideBuy();
    // Labels, badges, marks and the preview's models as the store and the trying-on say.
    void Refresh();
    // Scrolls the list so the worn item's card is in view.
    void scrollToWorn();

    void created() override;
    void activated() override;
    void deactivated() override;
    void destroyed() override;

  private:
    int count() const;
    bool paidWithVideos(int n) const { return adBasedProps.paidWithVideos(n); }
    std::string priceLabel(int n) const;
    void tryOn(int n);
    void buyWithGems(int n);
    void requestVideo(int n);
    void wear(int n);
    void grant(int n);
    void backToWorn();
    static void cancelPendingRequest();
};

}  // namespace starmane
