// The bot at the shop stall: a visit in the middle of an act is left at once, back to play.
#include "game/autoplay/Taps.h"
#include "game/menus/CharacterSelection.h"

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

class GameplayShopAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "shop stall"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene& /*scene*/) override {
        const CharacterSelection* screen = CharacterSelection::Instance.get();
        if (!showing(screen) || !screen->GamePlayCustomization) return {};
        return pressable({&screen->BackButton});
    }
};

}  // namespace

StrategyPointer gameplayShopAutoplay() {
    return std::make_unique<GameplayShopAutoplay>();
}

}  // namespace starmane::autoplay
