/*
 * Makes low-polygon mountains from seeds and sets them out as a range. The mesh is one unit high
 * and roughly one across, so each peak gets its size purely from the scale of its piece.
 */
#include "content/gameplay/Mountains.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace starmane::content {
namespace {

using engine::Color;
using engine::Vec3;
using namespace engine::render;

constexpr int kSides = 11;
constexpr int kRings = 5;
constexpr float kWidth = 1.5f;  // of the height

const Color kRock = rgb(122, 136, 166);
const Color kSnow = rgb(244, 248, 255);

}  // namespace

// All variation is drawn from one seeded source, so adding, removing or reordering a draw changes
// the shapes that existing seeds give.
std::shared_ptr<const MeshData> mountainMesh(std::uint32_t seed) {
    Variation vary(seed);
    // Ring by ring from the base up, each side pushed in or out a little: a ragged outline.
    std::array<std::array<Vec3, kSides>, kRings> rings{};
    for (int ring = 0; ring < kRings; ++ring) {
        // Heights run 0, 0.2, 0.4, 0.6, 0.8 and stop short of the top. The exponent below one
        // bulges the flank a little: at 0.8 the radius is about 0.127, where a straight cone has
        // 0.1.
        const float height = static_cast<float>(ring) / static_cast<float>(kRings);
        const float radius = 0.5f * std::pow(1.f - height, 0.85f);
        for (int side = 0; side < kSides; ++side) {
            // Neighbours shift by at most 0.2 of a step each, so they stay at least 0.6 apart and
            // keep their order around the ring.
            const float angle = glm::two_pi<float>() *
                                (static_cast<float>(side) + vary.range(-0.2f, 0.2f)) /
                                static_cast<float>(kSides);
            const float reach = radius * vary.range(0.8f, 1.15f);
            rings[ring][side] = {reach * std::cos(angle), height + vary.range(-0.03f, 0.03f),
                                 reach * std::sin(angle)};
        }
    }
    // Levels the base so that it meets the ground without gaps.
    for (Vec3& foot : rings[0]) foot.y = 0.f;
    const Vec3 top{vary.range(-0.04f, 0.04f), 1.f, vary.range(-0.04f, 0.04f)};
    const float snowLine = vary.range(0.5f, 0.6f);

    auto mesh = std::make_shared<MeshData>();
    // Rock below the snow line, snow above it, the line itself wavering from face to face.
    const auto paint = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        const float middle = (a.y + b.y + c.y) / 3.f;
        // The threshold falls between 0.42 and 0.68: faces at the top, averaging about 0.87, are
        // snow, and those at the foot are rock.
        const Color color = middle > snowLine + vary.range(-0.08f, 0.08f)
                                ? vary.shade(kSnow, 0.03f)
                                : vary.shade(kRock, 0.12f);
        // Counter-clockwise seen from outside.
        const Vec3 outward{a.x + b.x + c.x, 0.f, a.z + b.z + c.z};
        if (glm::dot(glm::cross(b - a, c - a), outward) >= 0.f) {
            mesh->addTriangle(a, b, c, color);
        } else {
            mesh->addTriangle(a, c, b, color);
        }
    };
    for (int ring = 0; ring < kRings; ++ring) {
        for (int side = 0; side < kSides; ++side) {
            const int next = (side + 1) % kSides;
            const Vec3& a = rings[ring][side];
            const Vec3& b = rings[ring][next];
            if (ring + 1 == kRings) {
                // The last ring closes in a fan to the top; going on would read a ring past the
                // end of the array.
                paint(a, b, top);
                continue;
            }
            const Vec3& c = rings[ring + 1][next];
            const Vec3& d = rings[ring + 1][side];
            paint(a, b, c);
            paint(a, c, d);
        }
    }
    return mesh;
}

void buildMountainRange(engine::SceneObject& parent, std::span<const Peak> peaks,
                        std::uint32_t seed) {
    for (const Peak& peak : peaks) {
        engine::SceneObject& mountain = parent.scene().createObject("Mountain", &parent);
        mountain.transform().setLocalPosition({peak.at.x, 0.f, peak.at.y});
        const float width = peak.height * kWidth;
        // Consecutive seeds give each peak its own shape and turn. Inserting a peak changes those
        // after it, appending one changes none.
        const std::uint32_t ownSeed = seed++;
        addPiece(mountain, "Rock", mountainMesh(ownSeed),
                 {Vec3(0.f),
                  Vec3(0.f, static_cast<float>(ownSeed % 360u), 0.f),
                  {width, peak.height, width}},
                 Material::solid(Color(1.f)));
        // Its flank is solid where the ground reaches it.
        mountain.addComponent<engine::SphereCollider>().radius = width * 0.4f;
    }
}

}  // namespace starmane::content
