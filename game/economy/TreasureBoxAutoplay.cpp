// The bot at the treasure box: it opens the chest and claims the gift.
#include "game/autoplay/Taps.h"
#include "game/economy/TressureBoxmanager.h"

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

class TreasureBoxAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "treasure box"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene& /*scene*/) override {
        TressureBoxmanager* box = TressureBoxmanager::instance.get();
        if (!showing(box)) return {};
        return pressable({&box->Claimbutton, &box->OpenButton});
    }
};

}  // namespace

StrategyPointer treasureBoxAutoplay() {
    return std::make_unique<TreasureBoxAutoplay>();
}

}  // namespace starmane::autoplay
