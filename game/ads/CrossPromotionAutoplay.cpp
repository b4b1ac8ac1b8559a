// The autoplay bot meets our card when no ad can fill: it closes it, as a player who wants to
// play on would.
#include "game/ads/CrossPromoManager.h"
#include "game/autoplay/Taps.h"

namespace starmane::autoplay {

namespace {

class CrossPromotionAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "cross promotion"; }

  protected:
    std::vector<engine::ui::Button*> nextButtons(engine::Scene& /*scene*/) override {
        const CrossPromoManager* manager = CrossPromoManager::instance.get();
        const CrossPromotionDialog* card = manager ? manager->CPObbject1() : nullptr;
        if (!card) return {};
        return pressable({&card->btn_Cross});
    }
};

}  // namespace

StrategyPointer crossPromotionAutoplay() {
    return std::make_unique<CrossPromotionAutoplay>();
}

}  // namespace starmane::autoplay
