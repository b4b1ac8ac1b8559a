#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::render {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color{1.f};  // multiplied with the material colour (terrain layers, painted parts)
};

// Triangles in the object's own space. Meshes are immutable once shared: a renderer that
// needs a different shape gets a new MeshData, so backends can cache by address.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
    // Adds one flat-shaded triangle (the low-poly look): the normal faces the side from which
    // a, b, c run counter-clockwise.
    void addTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color = Color(1.f));
    void addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                 const Color& color = Color(1.f));
};

enum class MeshKind { Box, Sphere, Capsule, Cylinder, Cone, Plane, Torus };

// The shared unit-sized primitive of a kind, centred on the origin: box, sphere, capsule and
// cylinder fit a 1×1×1 cube (the capsule is 2 tall, like a 1-wide pill), the cone stands on
// y = -0.5 with its tip at y = 0.5, the plane is 1×1 facing +Y, the torus has a ring radius
// of 0.5 and a tube radius of 0.15 in the XZ plane.
std::shared_ptr<const MeshData> primitiveMesh(MeshKind kind);

}  // namespace engine::render
