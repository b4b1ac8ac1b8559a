// The bot at the chest box: three chests, then Close, so a bonus run goes back to the story.
#include "game/autoplay/Taps.h"
#include "game/economy/ChestBoxMenuListener.h"

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

class ChestBoxAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "chest box"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene& /*scene*/) override {
        ChestBoxMenuListener* box = ChestBoxMenuListener::instance.get();
        if (!showing(box)) return {};
        if (box->OpenChestBox < ChestBoxMenuListener::KeyCount) {
            for (const auto& chest : box->ChestBoxButton) {
                if (auto tap = pressable({&chest}); !tap.empty()) return tap;
            }
        }
        return pressable({&box->CloseButton});
    }
};

}  // namespace

StrategyPointer chestBoxAutoplay() {
    return std::make_unique<ChestBoxAutoplay>();
}

}  // namespace starmane::autoplay
