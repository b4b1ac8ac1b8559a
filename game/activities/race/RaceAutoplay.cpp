/*
 * Gives WalkAutoplay a function that finds its goal: the finish line of the first race found that
 * has started and whose line is active, or null when there is none, as before the start.
 */
#include "game/activities/race/RaceAutoplay.h"

#include "engine/core/Scene.h"
#include "game/activities/race/Racing.h"
#include "game/level/WalkAutoplay.h"

namespace starmane::autoplay {
namespace {

// The finish line of a race that is on.
engine::SceneObject* finishLine(engine::Scene& scene) {
    for (const Racing* race : scene.findComponents<Racing>()) {
        engine::SceneObject* line = race->finishLine.get();
        if (race->raceStarted() && line && line->activeInHierarchy()) return line;
    }
    return nullptr;
}

}  // namespace

StrategyPointer raceAutoplay() {
    return std::make_unique<WalkAutoplay>("race", finishLine);
}

}  // namespace starmane::autoplay
