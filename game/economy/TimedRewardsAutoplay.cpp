// The bot and the main menu's timed rewards: it takes the daily gift when the button is awake,
// spins the wheel while spins are free, takes each prize and goes back; out of energy it
// follows the hand to the stable's boost.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/autoplay/Taps.h"
#include "game/economy/BoostTimer.h"
#include "game/economy/SpinningWheelController.h"
#include "game/menus/MainMenu.h"

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

class TimedRewardsAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "timed rewards"; }

  protected:
    std::vector<Button*> nextButtons(engine::Scene& scene) override {
        if (auto* wheel = scene.findComponent<SpinningWheelController>(); showing(wheel)) {
            return onWheel(*wheel);
        }
        if (const MainMenu* menu = MainMenu::Instance.get(); showing(menu)) {
            return onMainMenu(scene, *menu);
        }
        return {};
    }

  private:
    // While the wheel turns there is nothing to press: the bot waits.
    static std::vector<Button*> onWheel(SpinningWheelController& wheel) {
        if (wheel.spinning()) return {};
        if (const engine::SceneObject* result = wheel.dialogueBox.get();
            result && result->activeInHierarchy()) {
            return only(result->getComponentInChildren<Button>());
        }
        if (SpinningWheelController::freeAvailable) return pressable({&wheel.spinBtn});
        return pressable({&wheel.backBtn});
    }

    static std::vector<Button*> onMainMenu(engine::Scene& scene, const MainMenu& menu) {
        const BoostTimer* boost = scene.findComponent<BoostTimer>();
        if (boost && boost->Tutorial && boost->Tutorial->activeInHierarchy()) {
            if (auto found = pressable({&menu.StableButton}); !found.empty()) return found;
        }
        if (auto gift = pressable({&menu.DailyGiftButton}); !gift.empty()) return gift;
        // What the wheel would show on opening.
        if (SpinningWheelController::spinIsFree(scene.engine().wallClock().now())) {
            return pressable({&menu.SpinWheelButton});
        }
        return {};
    }
};

}  // namespace

StrategyPointer timedRewardsAutoplay() {
    return std::make_unique<TimedRewardsAutoplay>();
}

}  // namespace starmane::autoplay
