// The bot in the stable: the care there is not for it, so it takes the way out, which goes on
// to the act after a detour on the way there.
#include "engine/core/Scene.h"
#include "game/autoplay/Taps.h"
#include "game/stable/StableExit.h"

namespace starmane::autoplay {

namespace {

class StableAutoplay : public ButtonAutoplay {
  public:
    std::string_view name() const override { return "stable"; }

  protected:
    std::vector<engine::ui::Button*> nextButtons(engine::Scene& scene) override {
        const StableExit* exit = scene.findComponent<StableExit>();
        return exit ? pressable({&exit->button}) : std::vector<engine::ui::Button*>{};
    }
};

}  // namespace

StrategyPointer stableAutoplay() {
    return std::make_unique<StableAutoplay>();
}

}  // namespace starmane::autoplay
