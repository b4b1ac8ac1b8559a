/*
 * Plays the stable care for the bot by offering the buttons that may be pressed next. The HUD's
 * water and food buttons come first, and the completion panel's home button once the HUD is gone.
 * Nothing is stored here: every answer is read from the live scene.
 */
#include "game/stable/StableAutoplay.h"

#include "engine/core/Scene.h"
#include "game/autoplay/Taps.h"
#include "game/stable/StableBoostManager.h"
#include "game/stable/StableCompleteListener.h"
#include "game/stable/UniCornStableHudManager.h"

namespace starmane::autoplay {

namespace {

class StableAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "stable care"; }

    // While the care runs the bot waits for it, so no other strategy walks off meanwhile.
    bool applies(engine::Scene& scene) override {
        return UniCornStableHudManager::Instance || panel(scene) != nullptr;
    }

    double progress(engine::Scene& scene) const override {
        double done = 0.0;
        if (const StableBoostManager* care = StableBoostManager::Instance.get()) {
            done += care->stagesPassed();
        }
        if (const UniCornStableHudManager* hud = UniCornStableHudManager::Instance.get()) {
            done += hud->WaterCount + hud->FoodCount;
        }
        // Three stages with counts of 1 and 1 give 5, and 105 once the panel is up, so its
        // appearance also registers as progress.
        return panel(scene) ? done + 100.0 : done;
    }

  protected:
    std::vector<engine::ui::Button*> nextButtons(engine::Scene& scene) override {
        // As long as the HUD exists the panel is not consulted. The panel's boost button is left
        // out, so the bot heads for the exit.
        if (const UniCornStableHudManager* hud = UniCornStableHudManager::Instance.get()) {
            return pressable({&hud->WaterButton, &hud->FoodButton});
        }
        const StableCompleteListener* completed = panel(scene);
        return completed ? pressable({&completed->HomeButton}) : std::vector<engine::ui::Button*>{};
    }

  private:
    static StableCompleteListener* panel(const engine::Scene& scene) {
        return scene.findComponent<StableCompleteListener>();
    }
};

}  // namespace

StrategyPointer stableAutoplay() {
    return std::make_unique<StableAutoplay>();
}

}  // namespace starmane::autoplay
