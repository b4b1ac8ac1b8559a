#include "game/unicorn/RunTrack.h"

#include "engine/core/SceneObject.h"

namespace starmane {

engine::Vec3 RunTrack::respawnPoint() const {
    const engine::SceneObject* checkpoint = checkPoint();
    return checkpoint ? checkpoint->transform().position() : PlayerStartPoint;
}

}  // namespace starmane
