/*
 * Builds low-poly trees, rocks, fences and water by hanging scaled primitive meshes under one new
 * root object. Each public builder opens a Scene::Construction that lasts until it returns, makes
 * its root through makeRoot, then adds pieces at local poses measured from the root's y = 0.
 * Trees, rocks and fences take their differences from a local Variation, so adding or removing a
 * draw shifts the ones after it; water uses none. Rocks also share state between calls, a
 * mutex-guarded cache of four distorted spheres.
 */
#include "engine/render/models/Scenery.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Pieces.h"

#include <array>
#include <cmath>
#include <mutex>

namespace engine::render {
namespace {

const Color bark = rgb(122, 84, 56);
const Color birchBark = rgb(236, 232, 222);
const Color pineGreen = rgb(46, 122, 74);
const Color leafGreen = rgb(92, 170, 72);
const Color birchLeaves = rgb(168, 204, 80);
const Color stone = rgb(142, 140, 150);
const Color wood = rgb(168, 118, 74);

// A root with a parent takes over the parent's layer; without one it keeps whatever layer
// createObject gave it.
SceneObject& makeRoot(Scene& scene, const char* name, SceneObject* parent) {
    SceneObject& root = scene.createObject(name, parent);
    if (parent != nullptr) root.setLayer(parent->layer());
    return root;
}

// Stacks three cones whose bases rise by 0.22 of the height while each cone is taller than that
// step, so they overlap and leave no gap. At height 4 the trunk is 1 high, the first cone spans 1
// to 2.68 and the second starts at 1.88.
void buildPine(SceneObject& tree, Variation& vary, float height) {
    const float trunk = height * 0.25f;
    addPiece(tree, "Trunk", MeshKind::Cylinder,
             {{0.f, trunk * 0.5f, 0.f}, {}, {height * 0.08f, trunk, height * 0.08f}},
             Material::solid(bark));
    constexpr int tiers = 3;
    for (int i = 0; i < tiers; ++i) {
        // Runs 0, 1/3, 2/3 and never reaches 1, so the top tier is still 0.42 of the height wide
        // before variation.
        const float t = static_cast<float>(i) / tiers;
        const float tierHeight = height * (0.42f - t * 0.08f);
        const float width = height * (0.5f - t * 0.12f) * vary.range(0.9f, 1.1f);
        addPiece(tree, "Needles" + std::to_string(i), MeshKind::Cone,
                 {{0.f, trunk + height * 0.22f * static_cast<float>(i) + tierHeight * 0.5f, 0.f},
                  {0.f, vary.range(0.f, 60.f), 0.f},
                  {width, tierHeight, width}},
                 Material::solid(vary.shade(pineGreen, 0.08f)));
    }
}

// Shared by the round tree and the birch; slenderness must be above zero because the crown is
// divided by it.
void buildRound(SceneObject& tree, Variation& vary, float height, const Color& trunkColor,
                const Color& leaves, float slenderness) {
    const float trunk = height * 0.45f;
    addPiece(tree, "Trunk", MeshKind::Cylinder,
             {{0.f, trunk * 0.5f, 0.f},
              {},
              {height * 0.07f * slenderness, trunk, height * 0.07f * slenderness}},
             Material::solid(trunkColor));
    // Slenderness narrows the crown but cancels out of its vertical scale below: at 1.25 the width
    // is 0.44 of the height, yet 0.44 * 1.1 * 1.25 gives the same 0.605 as slenderness 1 does.
    const float crown = height * 0.55f / slenderness;
    addPiece(tree, "Crown", MeshKind::Sphere,
             {{0.f, trunk + crown * 0.4f, 0.f},
              {0.f, vary.range(0.f, 90.f), 0.f},
              {crown, crown * 1.1f * slenderness, crown}},
             Material::solid(vary.shade(leaves, 0.08f)));
    // Two smaller spheres, set off the trunk's axis at a random angle in radians, break up the
    // crown's outline.
    for (int i = 0; i < 2; ++i) {
        const float angle = vary.range(0.f, 6.28f);
        const float size = crown * vary.range(0.45f, 0.6f);
        addPiece(tree, "Bough" + std::to_string(i), MeshKind::Sphere,
                 {{std::cos(angle) * crown * 0.4f, trunk + crown * vary.range(0.1f, 0.5f),
                   std::sin(angle) * crown * 0.4f},
                  {},
                  Vec3(size)},
                 Material::solid(vary.shade(leaves, 0.1f)));
    }
}

// A sphere with its corners pushed in and out: a boulder. A few shapes serve every rock.
std::shared_ptr<const MeshData> rockMesh(std::uint32_t seed) {
    constexpr std::size_t shapes = 4;
    static std::array<std::shared_ptr<const MeshData>, shapes> cache;
    static std::mutex mutex;
    // Held while a shape is built, so two threads asking for the same empty slot cannot both fill
    // it.
    const std::lock_guard lock(mutex);
    // Seeds that differ by a multiple of four get the same mesh, for example 1 and 5; buildRock
    // makes them differ by scale, turn and shade.
    auto& slot = cache[seed % shapes];
    if (slot) return slot;
    const MeshData& sphere = *primitiveMesh(MeshKind::Sphere);
    auto rock = std::make_shared<MeshData>();
    auto bump = [seed](const Vec3& p) {
        // The same corner moves the same way in every triangle that shares it.
        const float h = std::sin(p.x * 12.9898f + p.y * 78.233f + p.z * 37.719f +
                                 static_cast<float>(seed % shapes) * 4.1f) *
                        43758.5453f;
        // The fractional part lies in [0, 1), so a corner moves to between 0.8 and 1.15 times its
        // distance from the centre.
        return 0.8f + 0.35f * (h - std::floor(h));
    };
    // Reads the sphere as a plain triangle list, three vertices per face; the bound drops an
    // incomplete last triple instead of reading past the end.
    for (std::size_t i = 0; i + 2 < sphere.vertices.size(); i += 3) {
        std::array<Vec3, 3> corner;
        for (std::size_t k = 0; k < 3; ++k) {
            const Vec3& p = sphere.vertices[i + k].position;
            corner[k] = p * bump(p);
        }
        rock->addTriangle(corner[0], corner[1], corner[2]);
    }
    slot = rock;
    return slot;
}

}  // namespace

SceneObject& buildTree(Scene& scene, TreeKind kind, std::uint32_t seed, float height,
                       SceneObject* parent) {
    const Scene::Construction construction(scene);
    SceneObject& tree = makeRoot(scene, "Tree", parent);
    Variation vary(seed);
    // The first draw sets the real height: the default 4 becomes 3.4 to 4.6.
    const float scaled = height * vary.range(0.85f, 1.15f);
    switch (kind) {
        case TreeKind::Pine:
            buildPine(tree, vary, scaled);
            break;
        case TreeKind::Round:
            buildRound(tree, vary, scaled, bark, leafGreen, 1.f);
            break;
        case TreeKind::Birch:
            buildRound(tree, vary, scaled, birchBark, birchLeaves, 1.25f);
            break;
    }
    // Drawn after the pieces, so a change in how many draws a tree kind makes also changes its
    // final turn.
    tree.transform().setLocalEulerAngles({0.f, vary.range(0.f, 360.f), 0.f});
    return tree;
}

SceneObject& buildRock(Scene& scene, std::uint32_t seed, float size, SceneObject* parent) {
    const Scene::Construction construction(scene);
    SceneObject& rock = makeRoot(scene, "Rock", parent);
    Variation vary(seed);
    const Vec3 scale{size * vary.range(0.9f, 1.3f), size * vary.range(0.55f, 0.8f),
                     size * vary.range(0.8f, 1.1f)};
    // The centre sits at 0.3 of the vertical scale, not at the half used for trunks, which sets
    // the boulder lower against the ground: a scale of 0.7 puts it at 0.21.
    addPiece(rock, "Stone", rockMesh(seed),
             {{0.f, scale.y * 0.3f, 0.f}, {0.f, vary.range(0.f, 360.f), 0.f}, scale},
             Material::solid(vary.shade(stone, 0.1f)));
    return rock;
}

SceneObject& buildFence(Scene& scene, float length, float spacing, SceneObject* parent) {
    const Scene::Construction construction(scene);
    SceneObject& fence = makeRoot(scene, "Fence", parent);
    // The lower limit keeps a zero or negative spacing out of the division below.
    const float step = std::max(spacing, 0.2f);
    // Whole steps that fit, plus the starting post: length 10 at spacing 1.5 gives 6 + 1 = 7
    // posts. At least two are made, so a length shorter than one step still yields a fence one
    // step long.
    const int posts = std::max(2, static_cast<int>(std::floor(std::max(length, 0.f) / step)) + 1);
    // Distance between the first and last post, which can fall short of the requested length: 9
    // for the 10 above. The rails use it so that they end at the posts.
    const float span = step * static_cast<float>(posts - 1);
    // Seeded by the post count, so fences with equally many posts get the same tilts and shades.
    Variation vary(static_cast<std::uint32_t>(posts));
    for (int i = 0; i < posts; ++i) {
        addPiece(fence, "Post" + std::to_string(i), MeshKind::Box,
                 {{static_cast<float>(i) * step, 0.5f, 0.f},
                  {0.f, vary.range(-4.f, 4.f), 0.f},
                  {0.14f, 1.f, 0.14f}},
                 Material::solid(vary.shade(wood, 0.06f)));
    }
    for (const float height : {0.38f, 0.78f}) {
        addPiece(fence, "Rail", MeshKind::Box,
                 {{span * 0.5f, height, 0.f}, {}, {span + 0.1f, 0.1f, 0.06f}},
                 Material::solid(wood));
    }
    return fence;
}

SceneObject& buildWater(Scene& scene, Vec2 size, SceneObject* parent) {
    const Scene::Construction construction(scene);
    SceneObject& water = makeRoot(scene, "Water", parent);
    addPiece(water, "Bed", MeshKind::Plane, {{0.f, -0.4f, 0.f}, {}, {size.x, 1.f, size.y}},
             Material::solid(rgb(40, 92, 120)));
    Material surface = Material::seeThrough(rgb(46, 118, 196, 190));
    surface.emission = Color(0.03f, 0.08f, 0.12f, 1.f);
    surface.receiveShadows = false;
    auto& sheet =
        addPiece(water, "Surface", MeshKind::Plane, {{}, {}, {size.x, 1.f, size.y}}, surface);
    // Without this the sheet could throw a shadow onto the bed just below it. It relies on
    // addPiece having attached a MeshRenderer.
    sheet.getComponent<MeshRenderer>()->setCastShadows(false);
    return water;
}

}  // namespace engine::render
