/*
 * Checks the geometry of generated meshes without drawing them: the built-in primitives and the
 * mesh made from terrain data. For primitives it compares the bounding box with the expected size
 * and walks the triangles to see that their normals point away from a point inside the shape. For
 * terrain it counts triangles and coloured vertices and checks that the fingerprint follows a
 * height change.
 */
#include "engine/render/Mesh.h"
#include "engine/render/TerrainMesh.h"
#include "engine/terrain/Terrain.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec3;
using namespace engine::render;

// Starts inverted, so the first vertex sets both corners. A mesh without vertices leaves min above
// max.
struct Bounds {
    Vec3 min{1e9f};
    Vec3 max{-1e9f};
};

Bounds boundsOf(const MeshData& mesh) {
    Bounds b;
    for (const auto& v : mesh.vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

// Where "outside" is for each closed shape: away from the axis point at the triangle's height
// (or the ring circle, for the torus).
Vec3 insidePoint(MeshKind kind, const Vec3& p) {
    switch (kind) {
        // Finds the nearest point on the ring circle of radius 0.5 in the y = 0 plane, the middle
        // of the tube. The origin would not do, as it lies in the hole. A point on the y axis has
        // no direction to the ring, so the division is skipped.
        case MeshKind::Torus: {
            const glm::vec2 flat(p.x, p.z);
            const float length = glm::length(flat);
            return length > 0.f ? Vec3(p.x / length * 0.5f, 0.f, p.z / length * 0.5f) : Vec3(0.f);
        }
        case MeshKind::Capsule:
            // The inner segment runs from y = -0.5 to 0.5. A point at y = 0.8 is measured from (0,
            // 0.5, 0), the centre of the top cap, and one at y = 0.2 from its own height.
            return {0.f, glm::clamp(p.y, -0.5f, 0.5f), 0.f};
        default:
            // The other closed shapes are convex around the origin, so the origin itself is
            // inside.
            return Vec3(0.f);
    }
}

TEST(MeshTest, PrimitivesAreUnitSizedWithOutwardFacingTriangles) {
    struct Case {
        MeshKind kind;
        Vec3 min;
        Vec3 max;
    };
    // The torus reaches 0.65 sideways because the tube radius of 0.15 is added to the ring radius
    // of 0.5.
    const Case cases[] = {
        {MeshKind::Box, Vec3(-0.5f), Vec3(0.5f)},
        {MeshKind::Sphere, Vec3(-0.5f), Vec3(0.5f)},
        {MeshKind::Capsule, {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}},
        {MeshKind::Cylinder, Vec3(-0.5f), Vec3(0.5f)},
        {MeshKind::Cone, Vec3(-0.5f), Vec3(0.5f)},
        {MeshKind::Plane, {-0.5f, 0.f, -0.5f}, {0.5f, 0.f, 0.5f}},
        {MeshKind::Torus, {-0.65f, -0.15f, -0.65f}, {0.65f, 0.15f, 0.65f}},
    };
    for (const Case& c : cases) {
        const auto mesh = primitiveMesh(c.kind);
        SCOPED_TRACE(static_cast<int>(c.kind));
        ASSERT_GT(mesh->triangleCount(), 0u);
        ASSERT_EQ(mesh->indices.size() % 3, 0u);
        const Bounds b = boundsOf(*mesh);
        for (int axis = 0; axis < 3; ++axis) {
            // The tolerance leaves room for round shapes built from flat facets, which may fall
            // slightly short of the true extent.
            EXPECT_NEAR(b.min[axis], c.min[axis], 0.02f);
            EXPECT_NEAR(b.max[axis], c.max[axis], 0.02f);
        }
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto& a = mesh->vertices[mesh->indices[i]];
            const auto& b2 = mesh->vertices[mesh->indices[i + 1]];
            const auto& c2 = mesh->vertices[mesh->indices[i + 2]];
            const Vec3 centroid = (a.position + b2.position + c2.position) / 3.f;
            ASSERT_NEAR(glm::length(a.normal), 1.f, 1e-4f);
            // The plane passes through the origin, so a direction from there to a centroid lies
            // within it and says nothing about its facing. Up is used instead.
            const Vec3 outward = c.kind == MeshKind::Plane
                                     ? Vec3(0.f, 1.f, 0.f)
                                     : centroid - insidePoint(c.kind, centroid);
            ASSERT_GT(glm::dot(a.normal, outward), 0.f) << "triangle " << i / 3 << " faces in";
        }
    }
    // This compares the returned pointers, not the contents.
    EXPECT_EQ(primitiveMesh(MeshKind::Box), primitiveMesh(MeshKind::Box)) << "shared, not rebuilt";
}

TEST(TerrainMeshTest, CellsFollowTheHeightsAndLayerColours) {
    // Three samples per side make 2 x 2 cells of two triangles, hence 8 triangles. A normalized
    // height of 0.5 on a terrain 4 high gives y = 2.
    engine::TerrainData data(3, {10.f, 4.f, 10.f});
    data.layers = {{"Grass", {0.f, 1.f, 0.f, 1.f}}, {"Sand", {1.f, 1.f, 0.f, 1.f}}};
    data.setNormalizedHeight(2, 2, 0.5f);
    data.setLayer(1, 1, 1);
    const auto mesh = terrainMesh(data);
    EXPECT_EQ(mesh->triangleCount(), 8u);
    const Bounds b = boundsOf(*mesh);
    EXPECT_FLOAT_EQ(b.max.x, 10.f);
    EXPECT_FLOAT_EQ(b.max.z, 10.f);
    EXPECT_FLOAT_EQ(b.max.y, 2.f);
    int sandy = 0;
    for (const auto& v : mesh->vertices) {
        EXPECT_GT(v.normal.y, 0.f);
        // Grass has red 0 and sand red 1, so the red channel alone tells them apart.
        if (v.color.r > 0.5f) ++sandy;
    }
    // Two triangles with three vertices each give 6, so the sand cell shares no vertex with its
    // grass neighbours and the colours do not blend.
    EXPECT_EQ(sandy, 6) << "one cell (two triangles) is sand";

    const auto before = terrainFingerprint(data);
    data.setNormalizedHeight(0, 0, 0.25f);
    EXPECT_NE(terrainFingerprint(data), before);
}

}  // namespace
