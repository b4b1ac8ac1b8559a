#include "game/activities/jump_targets/JumpTargetsAutoplay.h"

#include "engine/core/SceneObject.h"
#include "game/activities/collect/TargetAutoplay.h"
#include "game/activities/jump_targets/JumpTargetsNames.h"

namespace starmane::autoplay {
namespace {

// Metres from the target's middle at which the unicorn takes off: near enough to land on the
// platform, far enough not to be under its edge.
constexpr float kTakeOff = 2.8f;

class JumpOnto : public CounterPlay {
  public:
    JumpOnto() : CounterPlay(std::string(jump_targets_names::Kind)) {}

    TargetMove move(engine::Scene&, engine::SceneObject& target,
                    const engine::SceneObject& unicorn) override {
        engine::Vec3 apart = target.transform().position() - unicorn.transform().position();
        const bool below = apart.y > 0.3f;
        apart.y = 0.f;
        const bool takeOff = below && glm::length(apart) < kTakeOff;
        return {&target, takeOff ? std::string_view("Jump") : std::string_view()};
    }
};

}  // namespace

StrategyPointer jumpTargetsAutoplay() {
    return std::make_unique<TargetAutoplay>("jump targets", std::make_unique<JumpOnto>());
}

}  // namespace starmane::autoplay
