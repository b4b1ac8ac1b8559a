// The bot in the character selection's item panels: with gems enough, it buys one item a visit
// (the first gem-priced one it can afford, in panel order) as a child with savings would, by its
// tab, a tap that tries it on and the buy button; the start is the menus' strategy's.
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "game/autoplay/Taps.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/CharaterCustomization.h"
#include "game/menus/ItemPanelManager.h"
#include "game/state/GameConstants.h"

#include <optional>

namespace starmane::autoplay {
namespace {

using Items = CharaterCustomization::Items;
using engine::ui::Button;

struct Wish {
    Items kind;
    int number;
};

// The first item for sale for gems the player can pay, if any.
std::optional<Wish> affordable(const CharaterCustomization& switcher) {
    for (const Items kind : CharaterCustomization::ItemKinds) {
        const ItemPanelManager* panel = switcher.panelOf(kind);
        if (!panel || panel->price > GameConstants::getGems()) continue;
        for (int n = 0; n < CharaterCustomization::ItemCount; ++n) {
            if (!panel->adBasedProps.paidWithVideos(n) &&
                !CharaterCustomization::IsItemPurchased(kind, n)) {
                return Wish{kind, n};
            }
        }
    }
    return std::nullopt;
}

// The button at `index` while a finger could press it.
std::vector<Button*> pressableAt(const std::vector<engine::Handle<Button>>& buttons, int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size())) return {};
    Button* button = buttons[static_cast<std::size_t>(index)].get();
    return canPress(button) ? only(button) : std::vector<Button*>{};
}

class CustomizationAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "customization"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene&) override {
        const CharacterSelection* screen = CharacterSelection::Instance.get();
        const CharaterCustomization* switcher = CharaterCustomization::Instance.get();
        if (!screen || !switcher || !screen->object().activeInHierarchy()) return {};
        if (!visit_.refersTo(screen)) {
            visit_ = engine::handleTo(*screen);
            wish_ = affordable(*switcher);
        }
        if (!wish_ || CharaterCustomization::IsItemPurchased(wish_->kind, wish_->number)) return {};
        const auto kind = static_cast<int>(wish_->kind);
        if (switcher->OpenedPanel != kind) return pressableAt(switcher->HeaderButtons, kind);
        const ItemPanelManager* panel = switcher->panelOf(wish_->kind);
        if (!panel) return {};
        const bool triedOn = !panel->ItemPurchsed && panel->SelectedItemNumber == wish_->number;
        return pressableAt(triedOn ? panel->Buy : panel->ItemButtons, wish_->number);
    }

  private:
    engine::Handle<const CharacterSelection> visit_;
    std::optional<Wish> wish_;
};

}  // namespace

StrategyPointer customizationAutoplay() {
    return std::make_unique<CustomizationAutoplay>();
}

}  // namespace starmane::autoplay
