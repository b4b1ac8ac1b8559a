#include "game/activities/gauge/GaugeAutoplay.h"

#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/gauge/Speedometer.h"
#include "game/autoplay/Taps.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/unicorn/Battle.h"

#include <functional>
#include <string>

namespace starmane::autoplay {
namespace {

using engine::ui::Button;

// Between two taps in tap mode: the needle rises for a while after each tap, and a tap while
// it still rises keeps it rising.
constexpr float kTapModeInterval = 0.1f;
// Between two kicks in swing mode: the kick button comes back once the bar has taken the kick.
constexpr float kSwingInterval = 0.2f;

Speedometer* shownGauge(const engine::Scene& scene) {
    for (Speedometer* gauge : scene.findComponents<Speedometer>()) {
        if (gauge->activeAndEnabled()) return gauge;
    }
    return nullptr;
}

const HUDScript* hud() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    return hub ? hub->HUD.get() : nullptr;
}

// The HUD's kick button, or one by its name when there is no act HUD.
Button* kickButton(const engine::Scene& scene) {
    if (const HUDScript* act = hud(); act && act->speedometerButton) {
        auto* button = act->speedometerButton->getComponent<Button>();
        return canPress(button) ? button : nullptr;
    }
    return buttonNamed(scene, "speedometerButton");
}

class GaugeAutoplay : public AutoplayStrategy {
  public:
    GaugeAutoplay(std::string name, std::function<bool()> when)
        : name_(std::move(name)), when_(std::move(when)) {}

    std::string_view name() const override { return name_; }

    bool applies(engine::Scene& scene) override {
        return when_() && shownGauge(scene) && kickButton(scene);
    }

    void act(engine::Scene& scene, float seconds) override {
        sinceTap_ += seconds;
        const Speedometer* gauge = shownGauge(scene);
        Button* button = kickButton(scene);
        if (!gauge || !button) return;
        const bool tapMode = gauge->mode == Speedometer::TapMode;
        if (sinceTap_ < (tapMode ? kTapModeInterval : kSwingInterval)) return;
        if (!tapMode && !best_.contains(gauge->GetSpeedRotation())) return;
        const engine::ui::TapResult result = press(*button);
        trouble_ = result.reason;
        if (result) sinceTap_ = 0.f;
    }

    // The act's win bar, as it fills.
    double progress(engine::Scene& /*scene*/) const override {
        const HUDScript* act = hud();
        return act && act->Objectivebar ? act->Objectivebar->fillAmount() : 0.0;
    }
    std::string trouble() const override { return trouble_; }

  private:
    std::string name_;
    std::function<bool()> when_;
    Band best_ = bestKickBand();
    float sinceTap_ = 1e6f;
    std::string trouble_;
};

}  // namespace

Band bestKickBand() {
    Band best;
    float bestGain = -1.f;
    bool inBand = false;
    for (int tenth = 0; tenth <= 1800; ++tenth) {
        const float angle = static_cast<float>(tenth) / 10.f;
        const float gain = kickBand(angle).gain;
        if (gain > bestGain) {
            best = {angle, angle};
            bestGain = gain;
            inBand = true;
        } else if (gain == bestGain && inBand) {
            best.high = angle;
        } else {
            inBand = false;
        }
    }
    return best;
}

StrategyPointer gaugeAutoplayFor(std::string name, std::function<bool()> when) {
    return std::make_unique<GaugeAutoplay>(std::move(name), std::move(when));
}

StrategyPointer gaugeAutoplay() {
    // A duel plays the same gauge with its own strategy.
    return gaugeAutoplayFor("gauge", [] { return !Battle::instance; });
}

}  // namespace starmane::autoplay
