// The bot and the free-stuff board: it looks at the board once a launch, takes every card
// that is ready and goes back.
#include "engine/core/Scene.h"
#include "game/autoplay/Taps.h"
#include "game/economy/FreeStufCardManager.h"
#include "game/economy/FreeStuffManager.h"
#include "game/menus/MainMenu.h"

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

class FreeStuffAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "free stuff"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene& scene) override {
        if (auto* board = scene.findComponent<FreeStuffManager>(); showing(board)) {
            looked_ = true;
            for (FreeStufCardManager* card : board->shownCards()) {
                if (auto claim = pressable({&card->Claim}); !claim.empty()) return claim;
            }
            return pressable({&board->BackButton});
        }
        if (const MainMenu* menu = MainMenu::Instance.get(); showing(menu) && !looked_) {
            return pressable({&menu->FreeStuffButton});
        }
        return {};
    }

  private:
    bool looked_ = false;
};

}  // namespace

StrategyPointer freeStuffAutoplay() {
    return std::make_unique<FreeStuffAutoplay>();
}

}  // namespace starmane::autoplay
