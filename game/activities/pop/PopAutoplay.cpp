#include "game/activities/pop/PopAutoplay.h"

#include "engine/core/SceneObject.h"
#include "game/activities/collect/TargetAutoplay.h"
#include "game/activities/pop/PopNames.h"

namespace starmane::autoplay {
namespace {

// Metres from the target, on the ground, at which the unicorn stands to pop it: its muzzle's
// thrust reaches there.
constexpr float kStandAt = 1.6f;

class PopIt : public CounterPlay {
  public:
    PopIt() : CounterPlay(std::string(pop_names::Kind)) {}

    TargetMove move(engine::Scene&, engine::SceneObject& target,
                    const engine::SceneObject& unicorn) override {
        if (flatDistance(target, unicorn) > kStandAt) return {&target, {}};
        return {nullptr, "Pop"};
    }
};

}  // namespace

StrategyPointer popAutoplay() {
    return std::make_unique<TargetAutoplay>("pop", std::make_unique<PopIt>());
}

}  // namespace starmane::autoplay
