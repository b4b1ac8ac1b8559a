#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace starmane {

class CharacterSelection;
class ItemPanelManager;

// What a unicorn wears, kind by kind, and the character selection's switch between its panels:
// the unicorn list first, then one item panel per kind.
class CharaterCustomization : public engine::Component {
  public:
    // The kinds in panel order. Their names are stored ("Item_Hair", "Char_CustomizationHair2",
    // "Hair2"), so they never change.
    enum class Items { Skins = 0, Wings = 1, Hair = 2, Horns = 3, Bands = 4, Tails = 5 };
    static constexpr std::array<Items, 6> Kinds{Items::Skins, Items::Wings, Items::Hair,
                                                Items::Horns, Items::Bands, Items::Tails};
    // The kinds a unicorn wears on its body, each with ItemCount items (0 the plain starter).
    static constexpr std::array<Items, 5> ItemKinds{Items::Wings, Items::Hair, Items::Horns,
                                                    Items::Bands, Items::Tails};
    static constexpr int ItemCount = 6;

    static std::string_view kindName(Items kind);
    // "Char_Customization" + kind + number, 1 while owned; "Item_" + kind, the worn number.
    static std::string ownedKey(Items kind, int number);
    static std::string selectedKey(Items kind);
    // How many of a kind there are: the unicorns for "Skins", ItemCount for the others.
    static int itemCount(Items kind);

    // The item store. Owned items and the worn one of each kind are saved at once and, while
    // the cloud mirror is on and the device online, copied to the cloud store.
    static bool IsItemPurchased(Items Name, int Number);
    static void PurchasedItem(Items Name, int Number);
    static void SetSelectedItem(Items Name, int itemNumber);
    // The stored worn number, as it is.
    static int GetSelectedItem(Items Name);
    // The worn number as an index into the kind's items: an out-of-range stored number (an old
    // or damaged store) is item 0.
    static int wornItem(Items Name);
    // The item is owned and the one worn of its kind.
    static bool isWorn(Items Name, int Number);
    // A store that has never dressed a unicorn gets item 0 of every kind, owned and worn.
    static void StarterSet();

    static inline engine::SingletonSlot<CharaterCustomization> Instance;

    // The header above the panels shows the opened kind's name (one per panel, in this order).
    engine::Handle<engine::ui::Text> HeaderText;
    std::vector<std::string> HeaderNames;
    engine::Handle<starmane::CharacterSelection> CharacterSelection;
    // One panel per kind in enumeration order; panel 0 is the unicorn list.
    std::vector<engine::Handle<engine::SceneObject>> Panels;
    // A tab per panel, painted `Selected` while its panel is open and `Normal` otherwise; and
    // the arrows that step through the panels.
    std::vector<engine::Handle<engine::ui::Button>> HeaderButtons;
    engine::Color Normal{1.f};
    engine::Color Selected{1.f};
    engine::Handle<engine::ui::Button> NextButton;
    engine::Handle<engine::ui::Button> PreviousButton;

    int OpenedPanel = 0;
    // A cap is worn: the player's unicorn hides its hair. Choosing a hair takes the cap off.
    bool Caps = false;

    void OpenPanel(int PanelIndex);
    void Next();
    void Previous();
    // The item panel of a kind, null for "Skins" or a panel without one.
    ItemPanelManager* panelOf(Items kind) const;

    void created() override;
    void activated() override;
    void destroyed() override;

  private:
    void showOpenedPanel();
    int panelCount() const;
};

}  // namespace starmane
