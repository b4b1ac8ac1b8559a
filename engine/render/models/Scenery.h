#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::render {

enum class TreeKind { Pine, Round, Birch };

// Low-poly scenery from primitives. Each builder makes one root object (under `parent` when
// given) standing on y = 0 at its origin; the seed varies proportions and shades, the same
// seed always giving the same model.
SceneObject& buildTree(Scene& scene, TreeKind kind, std::uint32_t seed, float height = 4.f,
                       SceneObject* parent = nullptr);
SceneObject& buildRock(Scene& scene, std::uint32_t seed, float size = 1.f,
                       SceneObject* parent = nullptr);
// Posts every `spacing` metres along +X over `length`, with two rails.
SceneObject& buildFence(Scene& scene, float length, float spacing = 1.5f,
                        SceneObject* parent = nullptr);
// A see-through water sheet of size.x × size.y metres at y = 0, with a darker deep bed.
SceneObject& buildWater(Scene& scene, Vec2 size, SceneObject* parent = nullptr);

}  // namespace engine::render
