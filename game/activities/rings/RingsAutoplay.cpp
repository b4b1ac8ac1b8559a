#include "game/activities/rings/RingsAutoplay.h"

#include "engine/core/SceneObject.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/collect/TargetAutoplay.h"
#include "game/activities/rings/RingsNames.h"

namespace starmane::autoplay {
namespace {

// Seconds of green the run through takes, with a margin.
constexpr float kGreenNeeded = 1.4f;

// Sets off through a green ring with time to spare, and goes on while it stays green.
bool mayCross(const engine::SceneObject& target, bool crossing) {
    const auto* ring = target.getComponent<ItemsCollector>();
    if (!ring || !ring->green()) return false;
    return crossing || ring->secondsToChange() >= kGreenNeeded;
}

}  // namespace

StrategyPointer ringsAutoplay() {
    return std::make_unique<TargetAutoplay>(
        "rings", crossTargets(std::string(rings_names::Kind), {mayCross, 0.f}));
}

}  // namespace starmane::autoplay
