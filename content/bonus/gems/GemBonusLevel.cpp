/*
 * Builds a garden level from code: terrain, hedge, brook, bridges, trampolines, trees, flowers,
 * gems and the panels over them. The constants at the top and a few small functions are the shared
 * shape: groundAt gives the height at a point both for the terrain and for what stands on it,
 * while loopPoint and crossingAngles place the path's gems, the bridges and the arches over them.
 * Changing one of these moves what depends on it together. buildLevel makes the garden, then the
 * gem manager, then the panels, because the countdown's widgets are stored in the manager.
 */
#include "content/bonus/gems/GemBonusLevel.h"

#include "content/activities/collect/CollectDressing.h"
#include "content/activities/trampoline/TrampolineModel.h"
#include "content/menus/ScreenKit.h"
#include "content/stable/SideActivities.h"
#include "content/ui/Icons.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshBakeOnStart.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Scenery.h"
#include "engine/terrain/Terrain.h"
#include "game/activities/collect/BonusPieces.h"
#include "game/bonus/gems/BonusLevelEndMenuListener.h"
#include "game/bonus/gems/BouncePad.h"
#include "game/bonus/gems/CountdownPulse.h"
#include "game/bonus/gems/GemBonusNames.h"
#include "game/bonus/gems/GemCollectionManager.h"

#include <array>
#include <cmath>
#include <string>

namespace starmane::content {
namespace {

namespace render = engine::render;
namespace ui = engine::ui;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using menus::Place;
using render::rgb;

// --- the garden's shape -----------------------------------------------------------------------

constexpr float kHalf = 32.f;  // the garden is 64 m square, its middle at the origin
// Height samples per side: 97 samples make 96 steps over 64 m, about 0.67 m apart, so the painted
// path is some five samples wide.
constexpr int kResolution = 97;
// The full range the terrain can store. It is counted from the brook's bed, so the ground can lie
// between −1 and 5; the highest hill reaches 3.
constexpr float kMaxHeight = 6.f;
// Inside the hedge.
constexpr float kHedge = 29.f;
// The brook runs across the garden along this line.
constexpr float kBrookZ = 4.f;
// Also how far the terrain object is sunk, so gardenGround and buildGround both depend on it.
constexpr float kBrookDepth = 1.f;
constexpr float kBrookHalfWidth = 1.8f;

// The centre is a point on the ground plan: its y is the world's z, as for the other Vec2
// positions in the garden.
struct Hill {
    Vec2 centre;
    float radius;
    float height;
};
// Neither hill reaches the brook's hollow or the bank, so their heights never add up or cancel
// there.
constexpr std::array<Hill, 2> kHills{{{{-10.f, 17.f}, 7.f, 3.f}, {{13.f, -18.f}, 7.f, 2.4f}}};

// The path: a loop round the middle of the garden.
constexpr Vec2 kLoopCentre{0.f, -1.f};
// Radii along x and z: the loop reaches from −20 to 20 in x and from −15 to 13 in z.
constexpr Vec2 kLoopRadii{20.f, 14.f};
constexpr float kPathHalfWidth = 1.6f;

// Trampolines, and the unicorn's start with a line of gems leading from it.
constexpr std::array<Vec2, 3> kTrampolines{{{0.f, -3.f}, {-21.f, -16.f}, {19.f, 17.f}}};
// startGems reads this: its line begins 3 m further on, at z −18.
constexpr Vec2 kStart{0.f, -21.f};

// --- the gems --------------------------------------------------------------------------------

// Gems hang this high over the ground: within reach, or only with a jump.
constexpr float kLow = 1.1f;
constexpr float kHigh = 3.f;
// A trampoline throws the unicorn up past the ones over it.
constexpr float kBounce = 4.6f;
// Radius of a gem's trigger. A low gem at 1.1 is reached between 0.4 and 1.8 m over its spot, a
// high one at 3 between 2.3 and 3.7.
constexpr float kGemReach = 0.7f;
// The number that remains after pathGems has left out those at the bridges.
constexpr int kPathGems = 48;

// Takes the ellipse's parameter in radians: 0 gives (20, −1) and a quarter turn gives (0, 13).
// Equal steps of it are not equal distances; the points lie closer together at the x ends than at
// the z ends.
Vec2 loopPoint(float angle) {
    return kLoopCentre + Vec2(std::cos(angle) * kLoopRadii.x, std::sin(angle) * kLoopRadii.y);
}

// A squared cosine that is 1 in the middle, a half at half the radius and 0 at the edge, level at
// both ends so that hills and brook join the flat without a crease.
float smoothBump(float distance, float radius) {
    // Past the radius the squared cosine would rise again and raise rings of false hills, so it is
    // cut off.
    if (distance >= radius) return 0.f;
    const float c = std::cos(distance / radius * 1.5707963f);
    return c * c;
}

// How far a point is from the loop path (roughly, by the loop's own scale).
float distanceToPath(Vec2 at) {
    // Dividing by the radii turns the ellipse into a unit circle, where the distance from the path
    // is the length's difference from 1.
    const Vec2 scaled = (at - kLoopCentre) / kLoopRadii;
    const float along = glm::length(scaled);
    // Scaling back by the smaller radius is exact at the z ends and too short at the x ends: (23,
    // −1) is 3 m off the loop but gives 0.15 × 14 = 2.1. The painted path is therefore wider
    // there.
    return std::abs(along - 1.f) * std::min(kLoopRadii.x, kLoopRadii.y);
}

// Height of the ground in the garden's own space, with the flat grass at 0. It must stay a pure
// function of x and z, because the terrain samples it once and the gems, trees and flowers ask it
// again for their own spots.
float groundAt(float x, float z) {
    float height = 0.f;
    for (const Hill& hill : kHills) {
        height += hill.height * smoothBump(glm::length(Vec2(x, z) - hill.centre), hill.radius);
    }
    const float fromBrook = std::abs(z - kBrookZ);
    // The hollow is 1.6 times wider than the painted bed, so the banks slope in: at the bed's
    // edge, 1.8 m from the middle, the ground is already about 0.31 below the grass.
    height -= kBrookDepth * smoothBump(fromBrook, kBrookHalfWidth * 1.6f);
    // The ground rises to a bank behind the hedge.
    const float edge = std::max(std::abs(x), std::abs(z));
    // The larger of the two distances makes the bank follow the square hedge. It climbs 0.8 per
    // metre, to 2.4 at the garden's rim.
    if (edge > kHedge) height += (edge - kHedge) * 0.8f;
    return height;
}

// Turns a point of the plan into a position: the Vec2's y becomes z and the height is looked up.
Vec3 onGround(Vec2 at) {
    return {at.x, groundAt(at.x, at.y), at.y};
}

std::shared_ptr<engine::TerrainData> gardenGround() {
    auto data = std::make_shared<engine::TerrainData>(kResolution,
                                                      Vec3(kHalf * 2.f, kMaxHeight, kHalf * 2.f));
    // setLayer below picks from this list by index, so the order matters: 0 grass, 1 path, 2
    // clover, 3 the brook's bed.
    data->layers = {{"Grass", rgb(112, 204, 92), {2.f, 2.f}},
                    {"Path", rgb(226, 178, 112), {2.f, 2.f}},
                    {"Clover", rgb(92, 184, 96), {2.f, 2.f}},
                    {"Bed", rgb(120, 170, 200), {2.f, 2.f}}};
    // The ground may dip below the terrain's origin at the brook: the terrain sits lower.
    for (int iz = 0; iz < kResolution; ++iz) {
        for (int ix = 0; ix < kResolution; ++ix) {
            const float x = static_cast<float>(ix) * data->spacingX() - kHalf;
            const float z = static_cast<float>(iz) * data->spacingZ() - kHalf;
            // Lifts the ground by the brook's depth and scales it into the range 0 to 1: the bed
            // at −1 gives 0, the grass 1/6, and the top of the 3 m hill 4/6. buildGround sinks the
            // terrain by the same depth to undo the lift.
            data->setNormalizedHeight(ix, iz, (groundAt(x, z) + kBrookDepth) / kMaxHeight);
            const bool path = distanceToPath({x, z}) < kPathHalfWidth;
            const bool brook = std::abs(z - kBrookZ) < kBrookHalfWidth;
            const bool clover = std::sin(x * 0.4f) * std::cos(z * 0.35f) > 0.55f;
            // The first match wins: the brook cuts through the path, and clover grows only where
            // neither runs.
            data->setLayer(ix, iz, brook ? 3 : path ? 1 : clover ? 2 : 0);
        }
    }
    data->treePrototypes = {
        {"Tree", {}, 6.f, 2.f, 0.3f, rgb(130, 90, 60), rgb(70, 170, 80)},
        {"Blossom", {}, 5.f, 1.8f, 0.25f, rgb(130, 90, 60), rgb(255, 170, 210)}};
    // A ring of trees on the bank, outside the hedge.
    for (int i = 0; i < 48; ++i) {
        // t runs from 0 up to 4, its whole part naming the side and its fraction the place along
        // it, twelve trees to a side. For i = 13 it is 1.083: side 1, and 0.083 × 64 − 32 = −26.7
        // along it.
        const float t = static_cast<float>(i) / 48.f * 4.f;
        const int side = static_cast<int>(t);
        const float along = (t - static_cast<float>(side)) * 2.f * kHalf - kHalf;
        const float out = kHedge + 1.8f;
        // The signs make the sides follow one another round the square, each starting at the
        // corner where the last one ended, so no corner gets two trees.
        const Vec2 at = side == 0   ? Vec2(along, -out)
                        : side == 1 ? Vec2(out, along)
                        : side == 2 ? Vec2(-along, out)
                                    : Vec2(-out, -along);
        engine::TreeInstance tree;
        // An index into treePrototypes: every third tree is a blossom, the rest are plain.
        tree.prototype = i % 3 == 0 ? 1 : 0;
        // Tree positions count from the terrain's corner and its sunken origin, so the half width
        // and the brook's depth are added back.
        tree.position = {at.x + kHalf, groundAt(at.x, at.y) + kBrookDepth, at.y + kHalf};
        // Five sizes from 0.8 to 1.12, spread by the index and not by chance, so the ring is the
        // same each time.
        tree.heightScale = 0.8f + static_cast<float>((i * 7) % 5) * 0.08f;
        tree.widthScale = tree.heightScale;
        data->trees.push_back(tree);
    }
    return data;
}

void buildGround(SceneObject& garden) {
    SceneObject& ground = garden.scene().createObject("Terrain", &garden);
    // Puts the terrain's corner at −32, −32 and its zero height at the bed of the brook, which
    // brings the grass back to y = 0 as groundAt counts it.
    ground.transform().setLocalPosition({-kHalf, -kBrookDepth, -kHalf});
    ground.addComponent<engine::Terrain>().data = gardenGround();
    ground.addComponent<engine::TerrainCollider>();
    ground.setTag("Ground");
}

// A piece the unicorn stands on or bumps into, walkable or in the navmesh's way.
SceneObject& solid(SceneObject& parent, std::string name, render::MeshKind kind,
                   const render::PiecePose& pose, const render::Material& material, bool walkable) {
    SceneObject& piece = render::addPiece(parent, std::move(name), kind, pose, material);
    // The collider and the navmesh source are what set these pieces apart: the hedge tops, rails
    // and flowers go through addPiece alone and are there for the look.
    piece.addComponent<engine::BoxCollider>();
    piece.addComponent<engine::NavMeshSource>().walkable = walkable;
    return piece;
}

// The hedge all round, with round tops.
void buildHedge(SceneObject& garden) {
    const render::Material leaves = render::Material::solid(rgb(60, 150, 70));
    const render::Material bloom = render::Material::solid(rgb(255, 200, 230));
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side % 2 == 0;
        // Sides 0 and 1 stand on the positive side, 2 and 3 on the negative, while even sides run
        // along x. With 0.6 added and a thickness of 1.2, the inner face lies exactly at kHedge.
        const float at = side < 2 ? kHedge + 0.6f : -kHedge - 0.6f;
        const Vec3 middle = alongX ? Vec3(0.f, 0.8f, at) : Vec3(at, 0.8f, 0.f);
        // The extra 2.4 carries each side on to the outer face of its neighbours, at 30.2, so the
        // corners are closed.
        const Vec3 size =
            alongX ? Vec3(kHedge * 2.f + 2.4f, 1.8f, 1.2f) : Vec3(1.2f, 1.8f, kHedge * 2.f + 2.4f);
        solid(garden, "Hedge" + std::to_string(side), render::MeshKind::Box, {middle, {}, size},
              leaves, false);
        for (int i = 0; i < 16; ++i) {
            // Sixteen tops 3.625 m apart, centred on the side: from −27.2 to 27.2.
            const float along = -kHedge + (static_cast<float>(i) + 0.5f) * kHedge / 8.f;
            const Vec3 top = alongX ? Vec3(along, 1.8f, at) : Vec3(at, 1.8f, along);
            render::addPiece(garden, "HedgeTop", render::MeshKind::Sphere,
                             {top, {}, {2.f, 1.f, 1.6f}}, i % 4 == 1 ? bloom : leaves);
        }
    }
}

void buildBrook(SceneObject& garden) {
    SceneObject& water =
        render::buildWater(garden.scene(), {kHedge * 2.f, kBrookHalfWidth * 2.4f}, &garden);
    // The sheet lies 0.45 below the grass and reaches 2.16 m either way, where the ground has
    // already risen to about −0.15. Its long edges are hidden in the banks.
    water.transform().setLocalPosition({0.f, -0.45f, kBrookZ});
}

// Where the path crosses the brook, on each side of the garden.
std::array<float, 2> crossingAngles() {
    // Solves loopPoint for z = kBrookZ: asin(5 / 14) is about 0.365, and the mirrored angle gives
    // the other side, at x about 18.7 and −18.7. The brook has to stay within the loop's 14 m of
    // its centre, or asin has no answer and the bridges and their gems get invalid positions.
    const float angle = std::asin((kBrookZ - kLoopCentre.y) / kLoopRadii.y);
    return {angle, 3.1415927f - angle};
}

Vec3 pathHeading(float angle) {
    // The derivative of loopPoint, scaled to length 1: the way the path runs as the angle grows.
    return glm::normalize(
        Vec3(-std::sin(angle) * kLoopRadii.x, 0.f, std::cos(angle) * kLoopRadii.y));
}

// A plank bridge over the brook, along the path.
void buildBridge(SceneObject& garden, int index, float angle) {
    const Vec2 at = loopPoint(angle);
    const Vec3 heading = pathHeading(angle);
    // A yaw of 0 looks along +z, the deck's long side, hence x before z in atan2. At the first
    // crossing it comes to about −28.6 degrees.
    const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
    // The height is 0 and not onGround's, which would set the bridge down in the brook's bed.
    SceneObject& bridge = render::addGroup(garden, "Bridge" + std::to_string(index),
                                           {at.x, 0.f, at.y}, {0.f, yaw, 0.f});
    // The deck's top is at −0.05 + 0.15 = 0.1, the height bridgeGems counts from. Its 7 m, laid
    // slantwise, cover about 3.07 m each side of the brook's middle, just past the hollow's 2.88.
    solid(bridge, "Deck", render::MeshKind::Box, {{0.f, -0.05f, 0.f}, {}, {2.6f, 0.3f, 7.f}},
          render::Material::solid(rgb(190, 130, 80)), true);
    const render::Material rail = render::Material::solid(rgb(150, 95, 60));
    for (float side : {-1.f, 1.f}) {
        render::addPiece(bridge, "Rail", render::MeshKind::Box,
                         {{side * 1.35f, 0.6f, 0.f}, {}, {0.12f, 0.12f, 6.6f}}, rail);
        for (float along : {-3.f, 0.f, 3.f}) {
            render::addPiece(bridge, "Post", render::MeshKind::Box,
                             {{side * 1.35f, 0.3f, along}, {}, {0.16f, 0.7f, 0.16f}}, rail);
        }
    }
}

// The story's trampoline on the grass, throwing whoever walks into it up to the gems over it:
// no step up onto it, the spring throws from the ground.
void buildTrampolineSpot(SceneObject& garden, int index, Vec2 at) {
    SceneObject& spot =
        render::addGroup(garden, "Trampoline" + std::to_string(index), onGround(at));
    // Built before the spring, which needs the bed's handle as its mat.
    SceneObject& bed = buildTrampoline(spot);
    SceneObject& spring = render::addGroup(spot, "Spring", {0.f, 0.6f, 0.f});
    auto& volume = spring.addComponent<engine::BoxCollider>();
    // Centred 0.6 up and 1.2 high, the volume starts at the ground, so walking in is enough. As a
    // trigger it does not stop the unicorn at its side.
    volume.size = {3.8f, 1.2f, 3.8f};
    volume.setTrigger(true);
    auto& bounce = spring.addComponent<BouncePad>();
    bounce.height = kBounce;
    bounce.mat = bed.handle();
}

void buildTrees(SceneObject& garden) {
    constexpr std::array<Vec2, 6> kTrees{
        {{-24.f, 6.f}, {24.f, -2.f}, {-4.f, 24.f}, {8.f, 24.f}, {-25.f, -25.f}, {25.f, -24.f}}};
    for (std::size_t i = 0; i < kTrees.size(); ++i) {
        SceneObject& tree = render::buildTree(
            garden.scene(), i % 2 == 0 ? render::TreeKind::Round : render::TreeKind::Birch,
            60u + static_cast<std::uint32_t>(i), 5.f, &garden);
        tree.transform().setLocalPosition(onGround(kTrees[i]));
        auto& trunk = tree.addComponent<engine::CapsuleCollider>();
        trunk.radius = 0.5f;
        trunk.height = 3.f;
        // Half the capsule's height, so that it stands on the ground and not half in it.
        trunk.center = {0.f, 1.5f, 0.f};
        tree.addComponent<engine::NavMeshSource>().walkable = false;
    }
}

void buildFlowers(SceneObject& garden) {
    render::Variation vary(23);
    const std::array<Color, 4> petals{rgb(255, 140, 200), rgb(255, 240, 120), rgb(200, 160, 255),
                                      rgb(255, 255, 255)};
    for (int i = 0; i < 90; ++i) {
        // The braces fix the order of the two draws, x before z. Both are taken before the test
        // below, so a rejected spot still uses up its pair and does not shift the flowers after
        // it.
        const Vec2 at{vary.range(-kHedge + 1.f, kHedge - 1.f),
                      vary.range(-kHedge + 1.f, kHedge - 1.f)};
        // Rejected spots are not drawn again, so fewer than 90 flowers may grow. The half metre
        // keeps them clear of the path's and the bed's edges.
        if (distanceToPath(at) < kPathHalfWidth + 0.5f ||
            std::abs(at.y - kBrookZ) < kBrookHalfWidth + 0.5f)
            continue;
        render::addPiece(garden, "Flower", render::MeshKind::Sphere,
                         {onGround(at) + Vec3(0.f, 0.15f, 0.f), {}, Vec3(0.35f)},
                         render::Material::solid(petals[static_cast<std::size_t>(i) % 4]));
    }
}

// --- gems ------------------------------------------------------------------------------------

class GemLayer {
  public:
    // The holder belongs to the scene; this class only refers to it and counts, so it can go once
    // the gems are placed.
    explicit GemLayer(SceneObject& garden) : gems_(garden.scene().createObject("Gems", &garden)) {}

    // A gem `height` metres over `spot`, which stands on what the unicorn walks on.
    void add(const Vec3& spot, float height, const Color& color) {
        SceneObject& gem = gems_.scene().createObject("Gem" + std::to_string(count_++), &gems_);
        gem.setTag("Gem");
        // The object stays at the foot of the spot. The stone and its trigger are raised by the
        // same height, so the gem is caught where it is seen.
        gem.transform().setLocalPosition(spot);
        gemStone(gem, color, height);
        auto& volume = gem.addComponent<engine::SphereCollider>();
        volume.radius = kGemReach;
        volume.center = {0.f, height, 0.f};
        volume.setTrigger(true);
        gem.addComponent<GemCollection>();
    }
    int count() const { return count_; }

  private:
    SceneObject& gems_;
    int count_ = 0;
};

// Colours tell the groups apart: blue for the start and the path, pink round the trampolines,
// purple round the hills, and gold for the arches and the high ones.
const Color kBlue = rgb(90, 210, 255);
const Color kPink = rgb(255, 110, 200);
const Color kPurple = rgb(190, 120, 255);
const Color kGold = rgb(255, 210, 70);

bool nearACrossing(float angle) {
    for (float crossing : crossingAngles()) {
        // remainder brings the difference into −π to π, so angles on either side of the full turn
        // compare rightly: 6.2 against 0.365 gives −0.45, not 5.8. At a crossing 0.22 is about 3.3
        // m of path, close to half a deck.
        if (std::abs(std::remainder(angle - crossing, 6.2831853f)) < 0.22f) return true;
    }
    return false;
}

// Along the loop path, but not on the bridges (their gems arch over them).
void pathGems(GemLayer& gems) {
    // The loop is cut into 56 steps, and four fall near each crossing, which leaves the 48. With
    // other radii, brook or margin the eight no longer match what is skipped.
    for (int i = 0; i < kPathGems + 8; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kPathGems + 8);
        if (nearACrossing(angle)) continue;
        gems.add(onGround(loopPoint(angle)), kLow, kBlue);
    }
}

// An arch over each bridge: the middle ones need a jump.
void bridgeGems(GemLayer& gems) {
    // Heights over the deck, symmetrical about the middle one at 3.3.
    constexpr std::array<float, 7> kArch{kLow, 1.9f, kHigh, kHigh + 0.3f, kHigh, 1.9f, kLow};
    for (float crossing : crossingAngles()) {
        const Vec2 middle = loopPoint(crossing);
        const Vec3 heading = pathHeading(crossing);
        for (std::size_t i = 0; i < kArch.size(); ++i) {
            // From −3.3 to 3.3 m along the heading, inside the deck's half length of 3.5. Changing
            // the number of heights means changing the 3 as well.
            const float along = (static_cast<float>(i) - 3.f) * 1.1f;
            // Stands on the deck's top at 0.1; onGround would give the hollow below it.
            const Vec3 spot{middle.x + heading.x * along, 0.1f, middle.y + heading.z * along};
            gems.add(spot, kArch[i], kGold);
        }
    }
}

// A ring round each hilltop, and two high on the top.
void hillGems(GemLayer& gems) {
    for (const Hill& hill : kHills) {
        for (int i = 0; i < 10; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 10.f;
            // Three metres out on a hill of radius 7 the ground still has about 0.61 of the full
            // height, the same all round, so the ring lies level.
            const Vec2 at = hill.centre + Vec2(std::cos(angle), std::sin(angle)) * 3.f;
            gems.add(onGround(at), kLow, kPurple);
        }
        gems.add(onGround(hill.centre), kHigh, kGold);
    }
}

// A ring round each trampoline and a column over it.
void trampolineGems(GemLayer& gems) {
    for (const Vec2& pad : kTrampolines) {
        for (int i = 0; i < 6; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 6.f;
            // At 3 m the ring stands outside the spring's box, so its gems can be taken without
            // being thrown.
            gems.add(onGround(pad + Vec2(std::cos(angle), std::sin(angle)) * 3.f), kLow, kPink);
        }
        // Gems at 3, 4.6 and 6.2 m over the pad, one above another.
        for (float height : {kHigh, kHigh + 1.6f, kHigh + 3.2f}) {
            gems.add(onGround(pad), height, kGold);
        }
    }
}

// A line from the start toward the middle trampoline: the way in.
void startGems(GemLayer& gems) {
    for (int i = 0; i < 9; ++i) {
        // Nine gems from z −18 to −6, swaying up to 1.2 m to either side. The last is 3 m short of
        // the middle trampoline's centre, before its spring begins.
        const float z = kStart.y + 3.f + 1.5f * static_cast<float>(i);
        const float x = std::sin(static_cast<float>(i) * 0.8f) * 1.2f;
        gems.add(onGround({x, z}), kLow, kBlue);
    }
}

void buildGems(SceneObject& garden) {
    // One layer is passed through all the groups so that the numbers in the gems' names run on
    // without repeating, 120 in all.
    GemLayer gems(garden);
    startGems(gems);
    pathGems(gems);
    bridgeGems(gems);
    hillGems(gems);
    trampolineGems(gems);
}

void buildGarden(SceneObject& root) {
    SceneObject& garden = root.scene().createObject("Garden", &root);
    buildSideActivityLight(garden);
    buildGround(garden);
    buildHedge(garden);
    buildBrook(garden);
    for (std::size_t i = 0; i < crossingAngles().size(); ++i) {
        // The same angles place the arches in bridgeGems, so bridge and gems stay together.
        buildBridge(garden, static_cast<int>(i), crossingAngles()[i]);
    }
    for (std::size_t i = 0; i < kTrampolines.size(); ++i) {
        buildTrampolineSpot(garden, static_cast<int>(i), kTrampolines[i]);
    }
    buildTrees(garden);
    buildFlowers(garden);
    buildGems(garden);
    // The garden came after the scene was built: the navmesh takes it in when it starts.
    garden.addComponent<engine::NavMeshBakeOnStart>();
}

// --- the panels ------------------------------------------------------------------------------

// The countdown over the HUD, beside the header's counters and below the banner: the number
// beating in a bubble, and the bar.
void buildCountdown(SceneObject& canvas, BonusLevelEndMenuListener& menu,
                    GemCollectionManager& level) {
    ui::Image& panel = engine::ui::widgets::image(
        canvas, "CountdownPanel", {Vec2(0.5f, 0.f), Vec2(360.f, 96.f), Vec2(60.f, 162.f)},
        menus::palette::panel, "rounded");
    // Touches pass through the panel to what lies behind it.
    panel.raycastTarget = false;
    ui::Image& bubble =
        menus::picture(panel.object(), "Bubble", {Vec2(0.f, 0.5f), Vec2(88.f), Vec2(50.f, 0.f)},
                       "circle", menus::palette::primary);
    ui::Text& number = menus::label(bubble.object(), "CountDownTimer",
                                    {Vec2(0.5f), Vec2(88.f), Vec2(0.f)}, "25", 48.f);
    number.object().addComponent<CountdownPulse>();
    iconImage(panel.object(), "Gem", {Vec2(1.f, 0.5f), Vec2(40.f), Vec2(-34.f, 0.f)}, Icon::Gem);
    // The bar spans −76 to 104 from the panel's middle, between the bubble's edge at −86 and the
    // gem's at 126. It starts empty.
    ui::Image& bar =
        menus::fillBar(panel.object(), "CountDownBar",
                       {Vec2(0.5f), Vec2(180.f, 30.f), Vec2(14.f, 0.f)}, menus::palette::gold, 0.f);
    // The parts go to two owners: the menu gets the panel as a whole, the manager the number and
    // the bar.
    menu.CountdownPanel = panel.object().handle();
    level.CountDownTimer = menus::handle(number);
    level.CountDownBarFiller = menus::handle(bar);
}

// The end panel: the tally counted up beside a big gem, the video for more time, the skip,
// the close and Next.
void buildEndPanel(SceneObject& canvas, BonusLevelEndMenuListener& menu) {
    namespace names = gem_bonus_names;
    const engine::Engine& engine = canvas.engine();
    // Fills the canvas and holds the dialog; the menu is given this object and not the inner
    // panel, so switching it covers both.
    SceneObject& root = engine::ui::widgets::fill(canvas, "IncreaseTimePanel");
    SceneObject& panel =
        menus::dialogPanel(root, menus::tr(engine, names::TimeUp, "Time's up!"), {760.f, 520.f});
    menus::label(panel, "CollectedLabel", {Vec2(0.5f, 0.f), Vec2(600.f, 50.f), Vec2(0.f, 125.f)},
                 menus::tr(engine, names::Collected, "Gems collected"), 32.f);
    iconImage(panel, "BigGem", {Vec2(0.5f, 0.f), Vec2(110.f), Vec2(-90.f, 215.f)}, Icon::Gem);
    ui::Text& tally =
        menus::label(panel, "TotalGemsCollected",
                     {Vec2(0.5f, 0.f), Vec2(220.f, 110.f), Vec2(70.f, 215.f)}, "00", 84.f);
    tally.color = menus::palette::gold;
    ui::Button& more = menus::button(
        panel, "ResetTimeButton", {Vec2(0.5f, 1.f), Vec2(330.f, 84.f), Vec2(-180.f, -140.f)},
        menus::tr(engine, names::MoreTime, "More time"), menus::palette::accept);
    menus::videoBadge(more.object(), "Video", {Vec2(0.f, 0.5f), Vec2(54.f, 40.f), Vec2(40.f, 0.f)});
    ui::Button& next = menus::button(
        panel, "NextButton", {Vec2(0.5f, 1.f), Vec2(330.f, 84.f), Vec2(180.f, -140.f)},
        menus::tr(engine, names::Next, "Next"), menus::palette::primary);
    ui::Button& skip =
        menus::button(panel, "SkipButton", {Vec2(0.5f, 1.f), Vec2(260.f, 56.f), Vec2(0.f, -50.f)},
                      menus::tr(engine, names::NoThanks, "No, thanks"), menus::palette::card);
    ui::Button& close = menus::closeButton(panel);
    menu.IncreaseTimePanel = root.handle();
    menu.TotalGemsCollected = menus::handle(tally);
    menu.ResetTimeButton = menus::handle(more);
    menu.NextButton = menus::handle(next);
    menu.SkipButton = menus::handle(skip);
    menu.CloseButton = menus::handle(close);
}

void buildPanels(SceneObject& root, GemCollectionManager& level) {
    SceneObject& canvas = root.scene().createObject("GemBonusLevelUI", &root);
    menus::screenCanvas(canvas, menus::order::underHeader, menus::ScreenKind::Overlay);
    // The listener is made before the two builders, which both store handles in it.
    auto& menu = canvas.addComponent<BonusLevelEndMenuListener>();
    buildCountdown(canvas, menu, level);
    buildEndPanel(canvas, menu);
}

void buildLevel(SceneObject& root) {
    buildGarden(root);
    // Made before the panels, since buildCountdown writes into it. It hangs under the level's
    // root, beside the garden.
    auto& level = root.scene()
                      .createObject("GemCollectionManager", &root)
                      .addComponent<GemCollectionManager>();
    buildPanels(root, level);
}

}  // namespace

void registerGemBonusLevel(engine::Engine& engine) {
    // Only registers the builder; the garden is made when the template is instantiated.
    engine.templates().add(std::string(gem_bonus_names::Level.name), buildLevel);
}

}  // namespace starmane::content
