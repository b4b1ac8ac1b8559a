#include "game/menus/LaunchHandover.h"

#include "engine/core/Engine.h"
#include "game/menus/SceneChanges.h"

namespace starmane {

void LaunchHandover::started() {
    startSequence(handOver());
}

// Real time: the launch goes on even if something froze the game clock.
engine::Sequence LaunchHandover::handOver() {
    co_await engine::waitReal(waitSeconds);
    loadNextBuildIndex(engine());
}

}  // namespace starmane
