// The bot on the next-episode dialog: it plays the next episode at once, so a long run crosses
// from one episode into the next.
#include "engine/core/Scene.h"
#include "game/autoplay/Taps.h"
#include "game/economy/Shop.h"

namespace starmane::autoplay {
namespace {

class ShopAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "next episode"; }

  protected:
    std::vector<engine::ui::Button*> nextButtons(engine::Scene& /*scene*/) override {
        const Shop* shop = Shop::Instance.get();
        if (!shop || !shop->object().activeInHierarchy()) return {};
        return pressable({&shop->PlayNowButton});
    }
};

}  // namespace

StrategyPointer shopAutoplay() {
    return std::make_unique<ShopAutoplay>();
}

}  // namespace starmane::autoplay
