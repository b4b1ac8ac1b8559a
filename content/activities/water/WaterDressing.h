#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace starmane::content {

// Deep water: a pond of `size` metres (across its x and z) at `at` under `parent`, with reeds
// round its edge; the unicorn that walks in splashes and is put back at its start.
engine::SceneObject& deepWater(engine::SceneObject& parent, const engine::Vec3& at,
                               engine::Vec2 size);

}  // namespace starmane::content
