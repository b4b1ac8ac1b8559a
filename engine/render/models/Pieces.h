#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace engine {
class SceneObject;
}

namespace engine::render {

// A child object of `parent` with one mesh: the building block of every model.
struct PiecePose {
    Vec3 position{0.f};
    Vec3 eulerDegrees{0.f};
    Vec3 scale{1.f};
};

SceneObject& addPiece(SceneObject& parent, std::string name, MeshKind kind, const PiecePose& pose,
                      const Material& material);
SceneObject& addPiece(SceneObject& parent, std::string name, std::shared_ptr<const MeshData> mesh,
                      const PiecePose& pose, const Material& material);

// An empty child object at a local pose (a pivot for a group of pieces).
SceneObject& addGroup(SceneObject& parent, std::string name, const Vec3& position,
                      const Vec3& eulerDegrees = Vec3(0.f));

// A small deterministic source of variation for builders (same seed, same model).
class Variation {
  public:
    explicit Variation(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    // In [min, max].
    float range(float min, float max);
    Color shade(const Color& color, float amount);

  private:
    std::uint32_t state_;
};

}  // namespace engine::render
