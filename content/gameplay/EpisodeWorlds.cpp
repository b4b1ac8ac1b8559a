#include "content/gameplay/EpisodeWorlds.h"

#include "content/activities/ActTable.h"
#include "content/gameplay/Mountains.h"
#include "content/story/StoryContent.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Scenery.h"
#include "engine/terrain/Terrain.h"

#include <array>
#include <cmath>

namespace starmane::content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using namespace engine::render;

constexpr float kWorldSize = 260.f;
// The world is centred on the origin, so world x and z run from -130 to 130, while terrain data
// counts from 0 to 260. Adding or subtracting kHalf converts between the two.
constexpr float kHalf = kWorldSize * 0.5f;
constexpr int kResolution = 105;
// Serves both as the clamp in rawHeight and as the divisor for normalized heights; the two must
// stay the same value for stored heights to fit 0 to 1.
constexpr float kMaxHeight = 30.f;

// What makes one world look like itself.
struct WorldStyle {
    std::array<Color, 4> layers;  // trail, ground, patches, high ground
    Color trunk, crown, crownAlt;
    TreeKind scenery;
    Color light;
    float lightIntensity;
    Color ambient, fog;
    Color skyZenith, skyHorizon;
    float hilliness;
    bool water;
    float fogEnd = 220.f;  // metres; the fog starts at a quarter of it
};

const WorldStyle& styleOf(int episode) {
    static const std::array<WorldStyle, kEpisodeCount> styles{{
        {// Green Meadows: soft greens, round trees, a pond.
         .layers = {rgb(214, 196, 140), rgb(118, 186, 86), rgb(96, 168, 78), rgb(140, 176, 96)},
         .trunk = rgb(110, 76, 50),
         .crown = rgb(70, 150, 70),
         .crownAlt = rgb(120, 176, 72),
         .scenery = TreeKind::Round,
         .light = rgb(255, 246, 226),
         .lightIntensity = 1.05f,
         .ambient = rgb(112, 118, 138),
         .fog = rgb(206, 228, 246),
         .skyZenith = rgb(82, 143, 235),
         .skyHorizon = rgb(214, 235, 250),
         .hilliness = 5.f,
         .water = true},
        {// Enchanted Forest: golden glades, orchards and the stable by the pond.
         .layers = {rgb(196, 160, 108), rgb(150, 188, 82), rgb(214, 196, 96), rgb(120, 160, 80)},
         .trunk = rgb(120, 84, 52),
         .crown = rgb(84, 150, 60),
         .crownAlt = rgb(190, 120, 60),
         .scenery = TreeKind::Birch,
         .light = rgb(255, 236, 206),
         .lightIntensity = 1.f,
         .ambient = rgb(120, 112, 110),
         .fog = rgb(236, 226, 206),
         .skyZenith = rgb(110, 160, 230),
         .skyHorizon = rgb(250, 232, 204),
         .hilliness = 3.5f,
         .water = true},
        {// Snowy Peaks: snow and ice under a pale sky.
         // A trodden blue-grey trail and patches of shadowed snow, so the ground never reads
         // as one white sheet.
         .layers = {rgb(184, 196, 222), rgb(236, 242, 250), rgb(206, 220, 242), rgb(170, 184, 208)},
         .trunk = rgb(96, 80, 70),
         .crown = rgb(60, 110, 96),
         .crownAlt = rgb(226, 236, 246),
         .scenery = TreeKind::Pine,
         .light = rgb(236, 244, 255),
         .lightIntensity = 0.95f,
         .ambient = rgb(140, 150, 178),
         .fog = rgb(222, 232, 244),
         .skyZenith = rgb(150, 182, 226),
         .skyHorizon = rgb(236, 242, 250),
         .hilliness = 9.f,
         .water = true,
         // Clear air, so the mountains all around read from the trail.
         .fogEnd = 340.f},
        {// Crystal Kingdom: dusk blues and violets, glowing crystals.
         .layers = {rgb(120, 110, 150), rgb(54, 92, 88), rgb(70, 78, 120), rgb(44, 70, 76)},
         .trunk = rgb(70, 52, 60),
         .crown = rgb(40, 86, 92),
         .crownAlt = rgb(104, 70, 140),
         .scenery = TreeKind::Pine,
         .light = rgb(178, 188, 255),
         .lightIntensity = 0.7f,
         .ambient = rgb(70, 70, 120),
         .fog = rgb(60, 62, 104),
         .skyZenith = rgb(26, 24, 72),
         .skyHorizon = rgb(132, 92, 160),
         .hilliness = 6.f,
         .water = false},
    }};
    return styles[static_cast<std::size_t>(std::clamp(episode, 0, kEpisodeCount - 1))];
}

// The trail the acts follow: west to east, winding north and south.
Vec2 trailPoint(float t) {
    // t from 0 to 1 moves x evenly from -100 to 100, so steps in t are equal in x but not in
    // length along the curve. At t = 0.5 the point is about (0, 21.7).
    const float x = -100.f + 200.f * t;
    return {x, 38.f * std::sin(t * 5.2f) + 10.f * std::sin(t * 13.f)};
}

// Measures to the nearest of 61 sample points, not to the curve itself. Neighbouring samples are
// at most about 6.4 units apart, so a point on the trail can read up to about 3.2. The 3.5 paint
// width in makeTerrain stays above that; fewer samples could leave gaps in the painted trail.
float distanceToTrail(float x, float z) {
    float best = 1e9f;
    for (int i = 0; i <= 60; ++i) {
        best = std::min(best, glm::length(Vec2(x, z) - trailPoint(static_cast<float>(i) / 60.f)));
    }
    return best;
}

Vec2 pondCentre(int episode) {
    return episode == 1 ? Vec2(0.f, -70.f) : Vec2(-40.f, 60.f);
}

float rawHeight(int episode, float x, float z) {
    const WorldStyle& style = styleOf(episode);
    const float e = static_cast<float>(episode);
    // The episode number shifts the phase of the waves, so each world gets its own hills from one
    // formula.
    const float hills = std::sin(x * 0.031f + e) * std::cos(z * 0.027f - e) +
                        0.5f * std::sin(x * 0.071f + z * 0.053f + 2.f * e);
    // Taking the larger of |x| and |z| makes a square rim: the ground starts to rise 95 units from
    // the centre and is 16 higher from 128 on.
    const float edge = glm::smoothstep(95.f, 128.f, std::max(std::abs(x), std::abs(z)));
    float height = 6.f + style.hilliness * hills + 16.f * edge;
    if (style.water) {
        const float toPond = glm::length(Vec2(x, z) - pondCentre(episode));
        // The hollow is a full 4 units deep within 10 of the pond's centre and fades out at 20.
        height -= 4.f * (1.f - glm::smoothstep(10.f, 20.f, toPond));
    }
    // The sum can leave the range: with hilliness 9 the upper bound is 6 + 13.5 + 16 = 35.5, and
    // deep valleys can fall below 0.
    return std::clamp(height, 0.f, kMaxHeight);
}

Vec3 onGround(int episode, Vec2 at) {
    return {at.x, groundHeight(episode, at.x, at.y), at.y};
}

std::shared_ptr<const engine::TerrainData> generateTerrain(int episode) {
    const WorldStyle& style = styleOf(episode);
    auto data = std::make_shared<engine::TerrainData>(kResolution,
                                                      Vec3(kWorldSize, kMaxHeight, kWorldSize));
    data->layers = {{"Trail", style.layers[0], {2.f, 2.f}},
                    {"Ground", style.layers[1], {2.f, 2.f}},
                    {"Patches", style.layers[2], {2.f, 2.f}},
                    {"High", style.layers[3], {2.f, 2.f}}};
    for (int iz = 0; iz < kResolution; ++iz) {
        for (int ix = 0; ix < kResolution; ++ix) {
            const float x = static_cast<float>(ix) * data->spacingX() - kHalf;
            const float z = static_cast<float>(iz) * data->spacingZ() - kHalf;
            const float height = groundHeight(episode, x, z);
            data->setNormalizedHeight(ix, iz, height / kMaxHeight);
            const bool trail = distanceToTrail(x, z) < 3.5f;
            const bool patch = std::sin(x * 0.13f + 1.7f) * std::cos(z * 0.11f) > 0.45f;
            data->setLayer(ix, iz, trail ? 0 : height > 14.f ? 3 : patch ? 2 : 1);
        }
    }
    data->treePrototypes = {{"Tree", {}, 6.5f, 1.8f, 0.28f, style.trunk, style.crown},
                            {"TreeAlt", {}, 5.f, 1.5f, 0.22f, style.trunk, style.crownAlt}};
    // Forest away from the trail and the acts, on a fixed spiral so every run looks the same.
    for (int i = 0; i < 420; ++i) {
        const float angle = static_cast<float>(i) * 2.399963f;
        const float radius = 18.f + 110.f * std::sqrt(static_cast<float>(i) / 420.f);
        const Vec2 at{std::cos(angle) * radius, std::sin(angle) * radius};
        if (std::abs(at.x) > kHalf - 4.f || std::abs(at.y) > kHalf - 4.f) continue;
        if (distanceToTrail(at.x, at.y) < 9.f) continue;
        if (style.water && glm::length(at - pondCentre(episode)) < 22.f) continue;
        engine::TreeInstance tree;
        tree.prototype = i % 3 == 0 ? 1 : 0;
        tree.position = {at.x + kHalf, groundHeight(episode, at.x, at.y), at.y + kHalf};
        tree.heightScale = 0.75f + static_cast<float>((i * 13) % 9) * 0.06f;
        tree.widthScale = tree.heightScale;
        tree.rotation = static_cast<float>((i * 53) % 360);
        data->trees.push_back(tree);
    }
    return data;
}

// A world's terrain is the same on every load of it: generated once, and each load gets its own
// copy (a scene may dress its terrain differently).
std::shared_ptr<engine::TerrainData> makeTerrain(int episode) {
    static std::array<std::shared_ptr<const engine::TerrainData>, kEpisodeCount> generated;
    if (episode < 0 || episode >= kEpisodeCount)
        return std::make_shared<engine::TerrainData>(*generateTerrain(episode));
    auto& made = generated[static_cast<std::size_t>(episode)];
    if (!made) made = generateTerrain(episode);
    return std::make_shared<engine::TerrainData>(*made);
}

// A trunk the unicorn walks around and the camera's rays stop at.
void addTrunk(SceneObject& tree, float height, float radius) {
    auto& trunk = tree.addComponent<engine::CapsuleCollider>();
    trunk.radius = radius;
    trunk.height = height;
    // The capsule is placed around its centre, so raising it by half its height puts the lower end
    // at the tree's origin on the ground.
    trunk.center = {0.f, height * 0.5f, 0.f};
}

void buildTerrain(SceneObject& root, int episode) {
    SceneObject& ground = root.scene().createObject("Terrain", &root);
    ground.transform().setLocalPosition({-kHalf, 0.f, -kHalf});
    auto& terrain = ground.addComponent<engine::Terrain>();
    terrain.data = makeTerrain(episode);
    ground.addComponent<engine::TerrainCollider>();
    // What fire balls and shots land on.
    ground.setTag("Ground");
    for (const engine::TreeInstance& tree : terrain.data->trees) {
        const engine::TreePrototype& kind =
            terrain.data->treePrototypes[static_cast<std::size_t>(tree.prototype)];
        SceneObject& trunk = root.scene().createObject("TreeTrunk", &ground);
        trunk.transform().setLocalPosition(tree.position);
        addTrunk(trunk, kind.height * tree.heightScale * 0.6f,
                 std::max(0.3f, kind.trunkRadius * tree.widthScale * 1.5f));
    }
}

void place(SceneObject& object, int episode, Vec2 at, float yaw = 0.f) {
    object.transform().setLocalPosition(onGround(episode, at));
    object.transform().setLocalEulerAngles({0.f, yaw, 0.f});
}

void buildScenery(SceneObject& root, int episode) {
    engine::Scene& scene = root.scene();
    const WorldStyle& style = styleOf(episode);
    std::uint32_t seed = 100u * static_cast<std::uint32_t>(episode + 1);
    // Modelled trees and rocks beside the trail, between the acts.
    for (int i = 0; i < 24; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 24.f;
        const Vec2 on = trailPoint(t);
        const float side = i % 2 == 0 ? 1.f : -1.f;
        const Vec2 at = on + Vec2(0.f, side * (9.f + static_cast<float>(i % 3) * 2.f));
        if (i % 3 == 2) {
            const float size = 0.9f + static_cast<float>(i % 4) * 0.3f;
            SceneObject& rock = buildRock(scene, seed++, size, &root);
            rock.addComponent<engine::SphereCollider>().radius = size * 0.6f;
            place(rock, episode, at, static_cast<float>(i * 37));
        } else {
            const float height = 4.5f + static_cast<float>(i % 3);
            SceneObject& tree = buildTree(scene, style.scenery, seed++, height, &root);
            addTrunk(tree, height * 0.6f, 0.35f);
            place(tree, episode, at);
        }
    }
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = trailPoint(0.12f + 0.25f * static_cast<float>(i)) + Vec2(-4.f, 6.5f);
        SceneObject& fence = buildFence(scene, 10.f, 1.5f, &root);
        auto& rails = fence.addComponent<engine::BoxCollider>();
        rails.size = {10.f, 1.2f, 0.3f};
        rails.center = {5.f, 0.6f, 0.f};
        place(fence, episode, at, 8.f);
    }
    if (style.water) {
        SceneObject& pond = buildWater(scene, Vec2(34.f), &root);
        const Vec2 centre = pondCentre(episode);
        pond.transform().setLocalPosition(
            {centre.x, groundHeight(episode, centre.x + 17.f, centre.y) - 0.4f, centre.y});
    }
}

// Far from the trail, rising behind the hills at the world's edge and hiding what lies beyond
// it; never in the way of a camera on the trail.
constexpr std::array<Peak, 12> kSnowyPeaks{{
    {{-185.f, 60.f}, 62.f},
    {{-185.f, -60.f}, 58.f},
    {{-100.f, 150.f}, 80.f},
    {{-40.f, 158.f}, 66.f},
    {{20.f, 152.f}, 88.f},
    {{82.f, 158.f}, 70.f},
    {{192.f, 62.f}, 70.f},
    {{195.f, -45.f}, 60.f},
    {{105.f, -155.f}, 72.f},
    {{35.f, -160.f}, 84.f},
    {{-30.f, -150.f}, 68.f},
    {{-100.f, -160.f}, 74.f},
}};

// A gable roof over walls `width` wide and `depth` deep, its ridge `rise` above the eaves:
// red gable ends under two dark slopes that overhang the walls a little.
std::shared_ptr<const MeshData> barnRoof(float width, float depth, float rise) {
    const Color gable = rgb(176, 58, 48);
    const Color slope = rgb(86, 62, 58);
    constexpr float kOverhang = 0.5f;
    const float half = width * 0.5f;
    const float front = depth * 0.5f;
    auto roof = std::make_shared<MeshData>();
    // Each face turned away from the middle of the roof.
    const auto face = [&roof](const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
        const Vec3 outward = (a + b + c) / 3.f - Vec3(0.f, 0.3f, 0.f);
        if (glm::dot(glm::cross(b - a, c - a), outward) >= 0.f) {
            roof->addTriangle(a, b, c, color);
        } else {
            roof->addTriangle(a, c, b, color);
        }
    };
    for (const float z : {-front, front})
        face({-half, 0.f, z}, {half, 0.f, z}, {0.f, rise, z}, gable);
    const float dropped = -kOverhang * rise / half;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 eaveBack{side * (half + kOverhang), dropped, -front - kOverhang};
        const Vec3 eaveFront{side * (half + kOverhang), dropped, front + kOverhang};
        const Vec3 ridgeBack{0.f, rise, -front - kOverhang};
        const Vec3 ridgeFront{0.f, rise, front + kOverhang};
        face(eaveBack, eaveFront, ridgeFront, slope);
        face(eaveBack, ridgeFront, ridgeBack, slope);
    }
    return roof;
}

// The forest's red barn: walls with white corner posts, a gable roof, a big double door with
// its white cross braces and a hay loft window; solid to the unicorn and the camera.
void buildBarn(SceneObject& barn) {
    constexpr float kWidth = 9.f;
    constexpr float kDepth = 12.f;
    constexpr float kWalls = 6.f;
    const Material red = Material::solid(rgb(176, 58, 48));
    const Material white = Material::solid(rgb(244, 236, 222));
    const Material dark = Material::solid(rgb(96, 40, 36));
    addPiece(barn, "Walls", MeshKind::Box,
             {{0.f, kWalls * 0.5f, 0.f}, {}, {kWidth, kWalls, kDepth}}, red);
    addPiece(barn, "Roof", barnRoof(kWidth, kDepth, 3.4f), {{0.f, kWalls, 0.f}, {}, Vec3(1.f)},
             Material::solid(Color(1.f)));
    for (const float x : {-1.f, 1.f}) {
        for (const float z : {-1.f, 1.f}) {
            addPiece(
                barn, "Post", MeshKind::Box,
                {{x * kWidth * 0.5f, kWalls * 0.5f, z * kDepth * 0.5f}, {}, {0.35f, kWalls, 0.35f}},
                white);
        }
    }
    const float front = kDepth * 0.5f + 0.06f;
    addPiece(barn, "Door", MeshKind::Box, {{0.f, 1.7f, front}, {}, {3.6f, 3.4f, 0.1f}}, dark);
    for (const float turn : {40.f, -40.f}) {
        addPiece(barn, "Brace", MeshKind::Box,
                 {{0.f, 1.7f, front + 0.06f}, {0.f, 0.f, turn}, {4.6f, 0.22f, 0.06f}}, white);
    }
    addPiece(barn, "DoorFrame", MeshKind::Box,
             {{0.f, 3.45f, front + 0.05f}, {}, {3.9f, 0.25f, 0.08f}}, white);
    addPiece(barn, "Loft", MeshKind::Box, {{0.f, 4.9f, front}, {}, {1.6f, 1.2f, 0.1f}}, white);
    addPiece(barn, "LoftHay", MeshKind::Box,
             {{0.f, 4.85f, front + 0.04f}, {}, {1.2f, 0.85f, 0.06f}},
             Material::solid(rgb(226, 190, 96)));
    auto& solid = barn.addComponent<engine::BoxCollider>();
    solid.size = {kWidth, kWalls, kDepth};
    solid.center = {0.f, kWalls * 0.5f, 0.f};
}

// Each world's landmark, where its story is told.
void buildLandmark(SceneObject& root, int episode) {
    engine::Scene& scene = root.scene();
    SceneObject& landmark = scene.createObject("Landmark", &root);
    // Well to the right of where the first act sets off, in its sight but off every walk.
    constexpr float kTrailAt = 0.04f;
    constexpr float kAside = 20.f;
    const Vec2 on = trailPoint(kTrailAt);
    const Vec2 along = glm::normalize(trailPoint(kTrailAt + 0.001f) - on);
    const Vec2 at = on + Vec2(along.y, -along.x) * kAside;
    landmark.transform().setLocalPosition(onGround(episode, at));
    switch (episode) {
        case 0: {  // the old tree of the first act
            constexpr float kHeight = 12.f;
            addTrunk(buildTree(scene, TreeKind::Round, 7, kHeight, &landmark), kHeight * 0.6f,
                     0.6f);
            break;
        }
        case 1:  // the red barn
            buildBarn(landmark);
            break;
        case 2:  // the snowy peaks, all around beyond the edge of the world
            landmark.transform().setLocalPosition(Vec3(0.f));
            buildMountainRange(landmark, kSnowyPeaks, 7);
            break;
        default: {  // the moon crystal
            addPiece(landmark, "Crystal", MeshKind::Cone,
                     {{0.f, 4.f, 0.f}, {0.f, 0.f, 180.f}, {3.f, 8.f, 3.f}},
                     Material::glowing(rgb(150, 120, 255), 1.2f));
            addTrunk(landmark, 8.f, 1.2f);
            addPiece(landmark, "Moon", MeshKind::Sphere, {{30.f, 55.f, 80.f}, {}, Vec3(12.f)},
                     Material::glowing(rgb(240, 240, 255), 1.5f));
            break;
        }
    }
}

void buildLight(SceneObject& root, int episode) {
    const WorldStyle& style = styleOf(episode);
    SceneObject& sun = root.scene().createObject("Sun", &root);
    sun.transform().setEulerAngles({50.f, -35.f + 20.f * static_cast<float>(episode), 0.f});
    auto& light = sun.addComponent<DirectionalLight>();
    light.color = style.light;
    light.intensity = style.lightIntensity;
    auto& air = root.scene().createObject("Atmosphere", &root).addComponent<Atmosphere>();
    air.ambient = style.ambient;
    air.fogColor = style.fog;
    air.fogStart = style.fogEnd * 0.25f;
    air.fogEnd = style.fogEnd;
}

// Where on the trail an act starts and ends, as the act table gives it.
std::array<float, 2> actTrail(int episode, int act) {
    const ActRow* row = ActTable::shipped().row(episode, std::clamp(act, 0, kActsPerEpisode - 1));
    return row ? row->trail : std::array<float, 2>{0.f, 0.f};
}

}  // namespace

// Within 3 units of the trail the flattening is full, and it fades out at 9. The target level
// depends on x alone, so it is even across the trail. Taking the smaller of the two heights means
// ground is cut down but never filled: raw 10 with target 6 at distance 6 gives 10 - 4 * 0.5 = 8,
// while raw 3 stays 3.
float groundHeight(int episode, float x, float z) {
    // The trail is smoothed flat so acts play on even ground.
    const float raw = rawHeight(episode, x, z);
    const float flatten = 1.f - glm::smoothstep(3.f, 9.f, distanceToTrail(x, z));
    const float trail = std::max(rawHeight(episode, x, 0.f), 4.f);
    return raw + (std::min(raw, trail) - raw) * flatten;
}

Vec3 actStart(int episode, int act) {
    return onGround(episode, trailPoint(actTrail(episode, act)[0]));
}

Vec3 actDestination(int episode, int act) {
    return onGround(episode, trailPoint(actTrail(episode, act)[1]));
}

Vec3 alongTrail(int episode, int act, float metres, float side, Vec3* heading) {
    // Small steps along the winding trail until the distance is covered.
    constexpr float kStep = 0.0005f;
    const float direction = metres < 0.f ? -1.f : 1.f;
    float t = actTrail(episode, act)[0];
    float left = std::abs(metres);
    Vec2 at = trailPoint(t);
    Vec2 along = glm::normalize(trailPoint(t + kStep) - at) * direction;
    while (left > 0.f) {
        const Vec2 next = trailPoint(t + kStep * direction);
        const float stride = glm::length(next - at);
        if (stride <= 0.f) break;
        along = (next - at) / stride * direction;
        if (stride >= left) {
            at += (next - at) * (left / stride);
            break;
        }
        left -= stride;
        at = next;
        t += kStep * direction;
    }
    // Right of the way ahead, about the up axis.
    const Vec2 right{along.y, -along.x};
    if (heading) *heading = Vec3(along.x, 0.f, along.y);
    return onGround(episode, at + right * side);
}

void buildEpisodeScenery(SceneObject& root, int episode) {
    buildTerrain(root, episode);
    buildScenery(root, episode);
    buildLandmark(root, episode);
}

void buildEpisodeWorld(SceneObject& root, int episode) {
    buildEpisodeScenery(root, episode);
    buildLight(root, episode);
}

void applySky(Camera& camera, int episode) {
    camera.skyZenith = styleOf(episode).skyZenith;
    camera.skyHorizon = styleOf(episode).skyHorizon;
    // Clearing to the horizon colour keeps the background in the same tone as the lower sky.
    camera.clearColor = styleOf(episode).skyHorizon;
}

// A little island of the world for its card: its ground, trail and trees, the landmark's tree
// kind, under its own sky, filmed by the card's camera.
void buildWorldPostcard(SceneObject& set, Camera& camera, int episode) {
    const WorldStyle& style = styleOf(episode);
    engine::Scene& scene = set.scene();
    addPiece(set, "Ground", MeshKind::Cylinder, {{0.f, -0.25f, 0.f}, {}, {14.f, 0.5f, 14.f}},
             Material::solid(style.layers[1]));
    addPiece(set, "Trail", MeshKind::Box,
             {{0.8f, 0.01f, 0.f}, {0.f, 20.f, 0.f}, {1.6f, 0.02f, 12.f}},
             Material::solid(style.layers[0]));
    addPiece(set, "Patch", MeshKind::Cylinder, {{-3.f, 0.f, -2.f}, {}, {4.f, 0.04f, 3.f}},
             Material::solid(style.layers[2]));
    const std::array<Vec3, 5> trees{Vec3(-3.f, 0.f, -3.f), Vec3(3.5f, 0.f, -4.f),
                                    Vec3(-1.5f, 0.f, -6.f), Vec3(5.f, 0.f, 0.5f),
                                    Vec3(-4.5f, 0.f, 1.f)};
    std::uint32_t seed = 11u + static_cast<std::uint32_t>(episode) * 7u;
    for (const Vec3& at : trees) {
        SceneObject& tree = buildTree(scene, style.scenery, seed++, 3.5f, &set);
        tree.transform().setLocalPosition(at);
    }
    buildRock(scene, seed, 0.8f, &set).transform().setLocalPosition({2.2f, 0.f, 2.f});
    if (episode == 2) {  // the world's mountains behind the island
        constexpr std::array<Peak, 2> peaks{{{{-2.f, -5.5f}, 5.f}, {{2.8f, -6.2f}, 4.f}}};
        buildMountainRange(set, peaks, 3);
    }
    camera.clearMode = engine::render::ClearMode::SkyGradient;
    applySky(camera, episode);
}

void buildDestinationBeacon(SceneObject& parent, int episode) {
    const Color glow = episode == 3 ? rgb(170, 140, 255) : rgb(255, 214, 96);
    addPiece(parent, "Beacon", MeshKind::Cylinder, {{0.f, 2.f, 0.f}, {}, {0.5f, 4.f, 0.5f}},
             Material::glowing(glow, 0.9f));
    addPiece(parent, "Ring", MeshKind::Torus, {{0.f, 0.15f, 0.f}, {}, {3.f, 1.f, 3.f}},
             Material::glowing(glow, 0.6f));
    SceneObject& sparkle = parent.scene().createObject("Sparkles", &parent);
    // The beacon is 4 high and centred at 2, so the sparkles start at its top.
    sparkle.transform().setLocalPosition({0.f, 4.f, 0.f});
    // Pitching by -90 degrees turns the emitter's local z axis to point up.
    sparkle.transform().setLocalEulerAngles({-90.f, 0.f, 0.f});
    auto& particles = sparkle.addComponent<engine::ParticleSystem>();
    particles.emissionRate = 10.f;
    particles.shape = engine::EmitterShape::Cone;
    particles.coneAngle = 25.f;
    particles.startLifetime = {1.f, 1.8f};
    particles.startSpeed = {0.8f, 1.6f};
    particles.startSize = {0.1f, 0.2f};
    particles.startColor = glow;
    // Only alpha goes to zero, so particles fade out without changing colour.
    particles.endColorMultiplier = Color(1.f, 1.f, 1.f, 0.f);
    // A negative value turns gravity around, so the sparkles drift gently upward.
    particles.gravityModifier = -0.05f;
}

}  // namespace starmane::content
