#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>

namespace engine {
class SceneObject;
}
namespace engine::render {
struct MeshData;
}

namespace starmane::content {

// A mountain of one unit high on a base one unit wide, standing on y = 0: a ragged low-poly
// cone of grey-blue rock whose top, above an uneven snow line, is white. The same seed gives
// the same mountain.
std::shared_ptr<const engine::render::MeshData> mountainMesh(std::uint32_t seed);

struct Peak {
    engine::Vec2 at;  // where it stands, on the world's ground plane
    float height;
};

// A range of mountains under `parent`, each `height` tall and half again as wide, solid to
// whatever walks into its flank.
void buildMountainRange(engine::SceneObject& parent, std::span<const Peak> peaks,
                        std::uint32_t seed);

}  // namespace starmane::content
