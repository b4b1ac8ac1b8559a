/*
 * Finds where a fallen runner comes back: respawnPoint asks the virtual checkPoint, so an override
 * changes the answer, and a null result falls back to PlayerStartPoint.
 */
#include "game/unicorn/RunTrack.h"

#include "engine/core/SceneObject.h"
#include "game/level/SpwanPointManager.h"

namespace starmane {

engine::SceneObject* RunTrack::checkPoint() const {
    const SpwanPointManager* holder = SpwanPointManager::instance.get();
    return holder ? holder->CheckPoint.get() : nullptr;
}

engine::Vec3 RunTrack::respawnPoint() const {
    const engine::SceneObject* checkpoint = checkPoint();
    return checkpoint ? checkpoint->transform().position() : PlayerStartPoint;
}

}  // namespace starmane
