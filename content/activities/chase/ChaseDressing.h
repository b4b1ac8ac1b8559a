#pragma once

#include "engine/core/Math.h"
#include "engine/render/models/Unicorn.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace starmane {
class ChasePath;
}

// What the obstacle runs and the races share in the world: the runners on their courses and a
// camera that rides behind one.
namespace starmane::content {

// The layer of the unicorn the player plays (the follow camera's rays pass through it).
inline constexpr int kRunnerLayer = 8;

// A course runner under `parent` at `at`, facing `heading`: its model (the player's unicorn,
// or a friend's in `look`), an agent on the navmesh, a kinematic body that cannon balls and
// triggers meet, the unicorn's moves, and its ChasePath running at `speed`.
ChasePath& buildPlayerRunner(engine::SceneObject& parent, const engine::Vec3& at,
                             const engine::Vec3& heading, float speed);
ChasePath& buildRivalRunner(engine::SceneObject& parent, const std::string& name,
                            const engine::render::UnicornLook& look, const engine::Vec3& at,
                            const engine::Vec3& heading, float speed);

// The runner's course along the act's trail, at `metres` from the act's start and `side`
// across: one point each, and one save point each where the runner stood before heading for it
// (its start for the first).
void layCourse(ChasePath& runner, engine::SceneObject& parent, int episode, int act,
               const std::vector<float>& metres, float side);

// A camera that rides behind and above `target` (hidden until it is shown).
engine::SceneObject& rideCamera(engine::SceneObject& parent, engine::SceneObject& target,
                                const engine::Vec3& offset);

// A friend's look: coat and mane.
engine::render::UnicornLook friendLook(const engine::Color& coat, const engine::Color& mane);

}  // namespace starmane::content
