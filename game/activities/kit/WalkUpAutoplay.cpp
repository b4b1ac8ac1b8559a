/*
 * Gives the bot a WalkAutoplay strategy that takes its target from waitingSpot.
 */
#include "game/activities/kit/WalkUpAutoplay.h"

#include "engine/core/Scene.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/WalkAutoplay.h"

namespace starmane::autoplay {
namespace {

engine::SceneObject* waitingSpot(engine::Scene& scene) {
    for (ActivityContext* context : scene.findComponents<ActivityContext>()) {
        // begin() takes a context out of this search; the first match wins, and null means no
        // activity is waiting.
        if (context->activeAndEnabled() && !context->begun() && context->walkUpSpot) {
            return context->walkUpSpot.get();
        }
    }
    return nullptr;
}

}  // namespace

StrategyPointer walkUpAutoplay() {
    return std::make_unique<WalkAutoplay>("walk up to the activity", waitingSpot);
}

}  // namespace starmane::autoplay
