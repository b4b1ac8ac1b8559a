/*
 * Builds the primitive shapes as flat-shaded triangles and shares one copy of each kind. Box,
 * plane and torus are made of quads, while sphere, capsule, cylinder and cone are profiles swept
 * around Y by makeLathe(). Everything ends in addTriangle(), which derives the normal from the
 * corner order, so the winding decides which way a face looks. primitiveMesh() builds a shape on
 * first request and hands out the same pointer afterwards.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

namespace engine::render {

void MeshData::addTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    const Vec3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    // A triangle without area has no direction, so it gets up instead of a division by zero.
    const Vec3 normal = length > 0.f ? cross / length : axis::up;
    // Taken before the corners are added, so the indices name the new vertices: with 6 present
    // they are 6, 7 and 8. Corners are not shared between triangles, as each needs its own normal.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({a, normal, color});
    vertices.push_back({b, normal, color});
    vertices.push_back({c, normal, color});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void MeshData::addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                       const Color& color) {
    // Splits along the a-c diagonal, so the corners must go round the edge in order. Each half has
    // its own normal, and a quad that is not flat shows a crease.
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// A point on a ring of `segments` around Y, at `index`.
Vec3 ringPoint(int index, int segments, float radius, float y) {
    // An index equal to segments comes back round to the start, which closes the ring.
    const float angle = 2.f * pi * static_cast<float>(index) / static_cast<float>(segments);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

MeshData makeBox() {
    MeshData mesh;
    const float h = 0.5f;
    const std::array<Vec3, 8> c{Vec3{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                                {-h, -h, h},      {h, -h, h},  {h, h, h},  {-h, h, h}};
    mesh.addQuad(c[0], c[3], c[2], c[1]);  // -Z
    mesh.addQuad(c[4], c[5], c[6], c[7]);  // +Z
    mesh.addQuad(c[0], c[4], c[7], c[3]);  // -X
    mesh.addQuad(c[1], c[2], c[6], c[5]);  // +X
    mesh.addQuad(c[3], c[7], c[6], c[2]);  // +Y
    mesh.addQuad(c[0], c[1], c[5], c[4]);  // -Y
    return mesh;
}

// A surface of revolution around Y through the profile points (radius, y), bottom to top,
// with flat caps where the profile does not close on the axis.
MeshData makeLathe(const std::vector<Vec2>& profile, int segments) {
    MeshData mesh;
    for (std::size_t p = 0; p + 1 < profile.size(); ++p) {
        const Vec2 low = profile[p];
        const Vec2 high = profile[p + 1];
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = ringPoint(s, segments, low.x, low.y);
            const Vec3 b = ringPoint(s + 1, segments, low.x, low.y);
            const Vec3 c = ringPoint(s + 1, segments, high.x, high.y);
            const Vec3 d = ringPoint(s, segments, high.x, high.y);
            // Where a ring shrinks to a point on the axis, one triangle of the quad has no area
            // and is left out. A sphere of 8 bands and 14 segments thus has 14 × (6 × 2 + 2) = 196
            // triangles.
            if (low.x > 0.f) mesh.addTriangle(a, c, b);
            if (high.x > 0.f) mesh.addTriangle(a, d, c);
        }
    }
    // The profile must hold at least one point.
    const Vec2 bottom = profile.front();
    const Vec2 top = profile.back();
    for (int s = 0; s < segments; ++s) {
        if (bottom.x > 0.f) {
            mesh.addTriangle({0.f, bottom.y, 0.f}, ringPoint(s, segments, bottom.x, bottom.y),
                             ringPoint(s + 1, segments, bottom.x, bottom.y));
        }
        if (top.x > 0.f) {
            // The ring points are swapped compared with the bottom cap, so this one faces up.
            mesh.addTriangle({0.f, top.y, 0.f}, ringPoint(s + 1, segments, top.x, top.y),
                             ringPoint(s, segments, top.x, top.y));
        }
    }
    return mesh;
}

std::vector<Vec2> arc(float radius, float centreY, float fromAngle, float toAngle, int steps) {
    std::vector<Vec2> points;
    // Both ends are included, so 8 steps give 9 points; steps must be above zero because it
    // divides.
    for (int i = 0; i <= steps; ++i) {
        const float angle = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / steps;
        points.push_back({radius * std::cos(angle), centreY + radius * std::sin(angle)});
    }
    return points;
}

MeshData makeSphere() {
    return makeLathe(arc(0.5f, 0.f, -pi / 2.f, pi / 2.f, 8), 14);
}

MeshData makeCapsule() {
    // The lower arc ends at (0.5, -0.5) and the upper one starts at (0.5, 0.5), so the band
    // joining them forms the straight side.
    std::vector<Vec2> profile = arc(0.5f, -0.5f, -pi / 2.f, 0.f, 4);
    const std::vector<Vec2> upper = arc(0.5f, 0.5f, 0.f, pi / 2.f, 4);
    profile.insert(profile.end(), upper.begin(), upper.end());
    return makeLathe(profile, 12);
}

MeshData makeCylinder() {
    return makeLathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, 14);
}
MeshData makeCone() {
    return makeLathe({{0.5f, -0.5f}, {0.f, 0.5f}}, 14);
}

MeshData makePlane() {
    MeshData mesh;
    // This corner order faces +Y; there is no underside.
    mesh.addQuad({-0.5f, 0.f, -0.5f}, {-0.5f, 0.f, 0.5f}, {0.5f, 0.f, 0.5f}, {0.5f, 0.f, -0.5f});
    return mesh;
}

MeshData makeTorus() {
    constexpr int ringSegments = 14;
    constexpr int tubeSegments = 8;
    constexpr float ring = 0.5f;
    constexpr float tube = 0.15f;
    auto point = [](int r, int t) {
        const float around = 2.f * pi * static_cast<float>(r) / ringSegments;
        const float turn = 2.f * pi * static_cast<float>(t) / tubeSegments;
        // The distance from the Y axis runs from 0.35 on the inside to 0.65 on the outside.
        const float radius = ring + tube * std::cos(turn);
        return Vec3{radius * std::cos(around), tube * std::sin(turn), radius * std::sin(around)};
    };
    MeshData mesh;
    for (int r = 0; r < ringSegments; ++r) {
        for (int t = 0; t < tubeSegments; ++t) {
            mesh.addQuad(point(r, t), point(r, t + 1), point(r + 1, t + 1), point(r + 1, t));
        }
    }
    return mesh;
}

MeshData makePrimitive(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return makeBox();
        case MeshKind::Sphere:
            return makeSphere();
        case MeshKind::Capsule:
            return makeCapsule();
        case MeshKind::Cylinder:
            return makeCylinder();
        case MeshKind::Cone:
            return makeCone();
        case MeshKind::Plane:
            return makePlane();
        case MeshKind::Torus:
            return makeTorus();
    }
    return {};
}

}  // namespace

std::shared_ptr<const MeshData> primitiveMesh(MeshKind kind) {
    // Relies on Torus being the last kind: one added after it would index past the cache unless
    // this changes too.
    constexpr std::size_t kindCount = static_cast<std::size_t>(MeshKind::Torus) + 1;
    static std::array<std::shared_ptr<const MeshData>, kindCount> cache;
    static std::mutex mutex;
    // Held while building as well, so two threads asking for the same kind get the same mesh and
    // address.
    const std::lock_guard lock(mutex);
    auto& slot = cache[static_cast<std::size_t>(kind)];
    if (!slot) slot = std::make_shared<const MeshData>(makePrimitive(kind));
    return slot;
}

}  // namespace engine::render
