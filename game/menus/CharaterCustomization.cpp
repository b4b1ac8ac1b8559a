/*
 * Stores which items a unicorn owns and wears as integers in the game's constants, and switches
 * the menu between its panels. The item functions are static: they build a key from the kind's
 * name and read or write through GameConstants, so callers need no instance. The instance hooks
 * its buttons in created; activated gives the starter set before the panels refresh. Opening,
 * stepping and activation all end in showOpenedPanel, which brings panels, tabs, header and the
 * character screen in line with OpenedPanel.
 */
#include "game/menus/CharaterCustomization.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/AdConstants.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/ItemPanelManager.h"
#include "game/menus/SelectionKit.h"
#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"

namespace starmane {
namespace {

using Items = CharaterCustomization::Items;

// Saved at once; copied to the cloud only while its mirror is on and the device is online,
// as the cloud store cannot be reached otherwise.
void storeItemValue(const std::string& key, int value) {
    GameConstants::updateExtraConstant(key, value);
    if (AdConstants::isInternetWorking) GameConstants::mirrorInt(key);
}

}  // namespace

std::string_view CharaterCustomization::kindName(Items kind) {
    switch (kind) {
        case Items::Skins:
            return "Skins";
        case Items::Wings:
            return "Wings";
        case Items::Hair:
            return "Hair";
        case Items::Horns:
            return "Horns";
        case Items::Bands:
            return "Bands";
        case Items::Tails:
            return "Tails";
    }
    // Reached only for a value outside the enumeration, as each enumerator returns above.
    return "Skins";
}

std::string CharaterCustomization::ownedKey(Items kind, int number) {
    return "Char_Customization" + std::string(kindName(kind)) + std::to_string(number);
}

std::string CharaterCustomization::selectedKey(Items kind) {
    return "Item_" + std::string(kindName(kind));
}

int CharaterCustomization::itemCount(Items kind) {
    return kind == Items::Skins ? keys::SkinCount : ItemCount;
}

bool CharaterCustomization::IsItemPurchased(Items Name, int Number) {
    return GameConstants::getExtraConstant(ownedKey(Name, Number)) == 1;
}

void CharaterCustomization::PurchasedItem(Items Name, int Number) {
    storeItemValue(ownedKey(Name, Number), 1);
}

void CharaterCustomization::SetSelectedItem(Items Name, int itemNumber) {
    storeItemValue(selectedKey(Name), itemNumber);
}

int CharaterCustomization::GetSelectedItem(Items Name) {
    return GameConstants::getExtraConstant(selectedKey(Name));
}

// The limit is the kind's own count: for Hair a stored 5 is returned, while 6 or -1 gives 0.
int CharaterCustomization::wornItem(Items Name) {
    const int stored = GetSelectedItem(Name);
    return stored >= 0 && stored < itemCount(Name) ? stored : 0;
}

// Ownership is checked too because wornItem falls back to 0 without looking at it; a kind whose
// worn number is not owned therefore shows nothing as worn.
bool CharaterCustomization::isWorn(Items Name, int Number) {
    return Number == wornItem(Name) && IsItemPurchased(Name, Number);
}

void CharaterCustomization::StarterSet() {
    // Owning hair 0 stands for the whole set having been given. Without this check each activation
    // would put the player's worn items back to 0.
    if (IsItemPurchased(Items::Hair, 0)) return;
    for (const Items kind : Kinds) {
        PurchasedItem(kind, 0);
        SetSelectedItem(kind, 0);
    }
}

void CharaterCustomization::created() {
    // Tab i opens panel i, so both lists must keep the same order; `i` is captured by value
    // because the loop is over when the click comes.
    for (int i = 0; i < static_cast<int>(HeaderButtons.size()); ++i) {
        if (auto* tab = HeaderButtons[static_cast<std::size_t>(i)].get()) {
            tab->onClick.subscribe(handleTo(*this), [this, i] { OpenPanel(i); });
        }
    }
    if (auto* next = NextButton.get()) next->onClick.subscribe(handleTo(*this), [this] { Next(); });
    if (auto* previous = PreviousButton.get()) {
        previous->onClick.subscribe(handleTo(*this), [this] { Previous(); });
    }
}

void CharaterCustomization::activated() {
    StarterSet();
    // Every item panel but the opened one is hidden; the preview still wears their items.
    for (const Items kind : ItemKinds) {
        if (ItemPanelManager* panel = panelOf(kind)) panel->Refresh();
    }
    // Each activation begins at the unicorn list, whatever was open before. Going through
    // OpenPanel here would add button feedback without a tap.
    OpenedPanel = 0;
    if (!Instance) Instance.replace(*this);
    showOpenedPanel();
}

void CharaterCustomization::destroyed() {
    Instance.release(*this);
}

int CharaterCustomization::panelCount() const {
    return static_cast<int>(Panels.size());
}

// The kind's enumeration value is the index into Panels, so reordering either breaks the lookup.
// Callers must check for null.
ItemPanelManager* CharaterCustomization::panelOf(Items kind) const {
    const auto index = static_cast<std::size_t>(kind);
    if (kind == Items::Skins || index >= Panels.size()) return nullptr;
    const engine::SceneObject* panel = Panels[index].get();
    return panel ? panel->getComponent<ItemPanelManager>() : nullptr;
}

void CharaterCustomization::OpenPanel(int PanelIndex) {
    // The limit is the number of panels, not of tabs: a tab without a panel does nothing and gives
    // no feedback.
    if (PanelIndex < 0 || PanelIndex >= panelCount()) return;
    selection::buttonFeedback(engine());
    OpenedPanel = PanelIndex;
    showOpenedPanel();
}

void CharaterCustomization::Next() {
    // The check keeps the remainder from dividing by zero. With six panels, 5 steps to (5 + 1) % 6
    // = 0.
    if (panelCount() > 0) OpenPanel((OpenedPanel + 1) % panelCount());
}

void CharaterCustomization::Previous() {
    // The count is added first to keep the operand from going negative: with six panels, 0 steps
    // to (0 + 6 - 1) % 6 = 5, while -1 % 6 would be -1, which OpenPanel rejects.
    if (panelCount() > 0) OpenPanel((OpenedPanel + panelCount() - 1) % panelCount());
}

void CharaterCustomization::showOpenedPanel() {
    for (int i = 0; i < panelCount(); ++i) {
        engine::setActive(Panels[static_cast<std::size_t>(i)], i == OpenedPanel);
    }
    for (int i = 0; i < static_cast<int>(HeaderButtons.size()); ++i) {
        const auto* tab = HeaderButtons[static_cast<std::size_t>(i)].get();
        auto* image = tab ? tab->object().getComponent<engine::ui::Image>() : nullptr;
        if (image) image->color = i == OpenedPanel ? Selected : Normal;
    }
    // With fewer names than panels, the header keeps its previous text.
    if (auto* header = HeaderText.get();
        header && OpenedPanel < static_cast<int>(HeaderNames.size())) {
        header->text = HeaderNames[static_cast<std::size_t>(OpenedPanel)];
    }
    if (auto* screen = CharacterSelection.get()) {
        // The items are tried on the unicorn played with, not on a locked one being looked at.
        if (OpenedPanel != 0) screen->ShowChosenUnicorn();
        screen->SetSlider(OpenedPanel);
    }
}

}  // namespace starmane
