// The bot at the daily-reward calendar: it claims the day that is due, then closes the screen,
// as a player who wants to get on playing would.
#include "engine/core/Scene.h"
#include "game/autoplay/Taps.h"
#include "game/economy/DailyRewardsInterface.h"

namespace starmane::autoplay {
namespace {

class DailyRewardAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "daily rewards"; }

  protected:
    std::vector<engine::ui::Button*> nextButtons(engine::Scene& scene) override {
        for (const DailyRewardsInterface* screen : scene.findComponents<DailyRewardsInterface>()) {
            auto buttons = pressable({&screen->ClaimButton, &screen->CloseButton});
            if (!buttons.empty()) return buttons;
        }
        return {};
    }
};

}  // namespace

StrategyPointer dailyRewardAutoplay() {
    return std::make_unique<DailyRewardAutoplay>();
}

}  // namespace starmane::autoplay
