#include "game/activities/journey/JourneyAutoplay.h"

#include "engine/core/Scene.h"
#include "game/activities/journey/JourneyGuide.h"
#include "game/level/WalkAutoplay.h"

namespace starmane::autoplay {
namespace {

// Behind the guide while it leads; the act's marker once it has shown the way.
engine::SceneObject* nextStop(engine::Scene& scene) {
    const JourneyGuide* guide = scene.findComponent<JourneyGuide>();
    if (!guide) return nullptr;
    if (guide->leading() && guide->followSpot) return guide->followSpot.get();
    return scene.findWithTag("EndingPoint");
}

}  // namespace

StrategyPointer journeyAutoplay() {
    return std::make_unique<WalkAutoplay>("journey", nextStop);
}

}  // namespace starmane::autoplay
