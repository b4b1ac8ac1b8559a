// The bot in the eating menu: the biggest treat its gems can buy (cotton candy, then lollipops),
// else the cake when a video is there to watch, else the close button. While the cake's video
// plays or the unicorn eats, it waits.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/autoplay/Taps.h"
#include "game/stable/EatingMenuListener.h"
#include "game/state/GameConstants.h"

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

class EatingMenuAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "eating menu"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene& /*scene*/) override {
        const EatingMenuListener* menu = EatingMenuListener::Instance.get();
        if (!showing(menu) || menu->eating() || menu->waitingForVideo()) return {};
        // A player looks at the treats a moment before choosing.
        const double now = menu->engine().time().realTime();
        if (seen_.get() != menu) {
            seen_ = engine::handleTo(*menu);
            seenAt_ = now;
        }
        if (now - seenAt_ < kLookSeconds) return {};
        const int gems = GameConstants::getGems();
        const auto treat = [menu](int number) {
            const auto place = static_cast<std::size_t>(number - 1);
            return place < menu->FoodButtons.size() ? &menu->FoodButtons[place] : nullptr;
        };
        const auto affordable = [&](int number) {
            return gems > menu->FoodItemPrices[static_cast<std::size_t>(number - 1)];
        };
        const engine::Handle<Button>* choice = &menu->CloseButton;
        if (affordable(EatingMenuListener::CottonCandyButton)) {
            choice = treat(EatingMenuListener::CottonCandyButton);
        } else if (affordable(EatingMenuListener::LolliPopButton)) {
            choice = treat(EatingMenuListener::LolliPopButton);
        } else if (rewardedVideoReady()) {
            choice = treat(EatingMenuListener::CakeButton);
        }
        return choice ? pressable({choice}) : std::vector<Button*>{};
    }

  private:
    static constexpr double kLookSeconds = 1.5;
    engine::Handle<const EatingMenuListener> seen_;
    double seenAt_ = 0.0;
};

}  // namespace

StrategyPointer eatingMenuAutoplay() {
    return std::make_unique<EatingMenuAutoplay>();
}

}  // namespace starmane::autoplay
