/*
 * Builds the pieces of a boss arena, and the sparks, shots, hit count and health bar that go with
 * the fight. Walls and walk-out spots are laid out flat in the arena's space and then set down by
 * a GroundAt, which the caller makes once with groundOf and passes along. Gate and HealthBar hand
 * back plain pointers into the scene, for the caller to turn into handles. totalHits and
 * checkTotalHits apply the same limits to one setting: the check reports a bad number, the reader
 * replaces it with a usable one.
 */
#include "content/activities/boss/ArenaPieces.h"

#include "content/activities/ActivityPlacement.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/models/Pieces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/activities/boss/WalkOut.h"
#include "game/unicorn/Projectile.h"

#include <algorithm>
#include <cmath>

namespace starmane::content::boss {
namespace {

namespace render = engine::render;
using engine::SceneObject;
using engine::Vec3;

constexpr float kPi = 3.14159265f;
// More hits than a child would ever shoot.
constexpr int kMostHits = 999;

Vec3 around(float radius, float degrees) {
    const float radians = glm::radians(degrees);
    return {std::sin(radians) * radius, 0.f, std::cos(radians) * radius};
}

// Changes the height alone. The position is read as local, so the object has to be a direct child
// of the arena that `ground` was made for.
SceneObject& onTheGround(SceneObject& made, const GroundAt& ground) {
    Vec3 at = made.transform().localPosition();
    at.y = ground(at.x, at.z);
    made.transform().setLocalPosition(at);
    return made;
}

}  // namespace

// Goes through world space: the arena's transform takes the point out, the episode's ground is
// sampled there, and the result comes back as a local height. The arena is held by handle and its
// transform read on each call, so the function may outlive the arena and then answers 0.
GroundAt groundOf(const SceneObject& arena, int episode) {
    const auto handle = arena.handle();
    return [handle, episode](float x, float z) {
        if (!handle) return 0.f;
        const engine::Transform& space = handle->transform();
        const Vec3 world = space.transformPoint({x, 0.f, z});
        return space
            .inverseTransformPoint({world.x, groundHeight(episode, world.x, world.z), world.z})
            .y;
    };
}

void buildWalls(SceneObject& arena, const WallRing& ring, const GroundAt& ground) {
    const float step = 360.f / static_cast<float>(ring.segments);
    // A segment is its share of the circle plus 0.4 to overlap its neighbours: for radius 13 and
    // 18 segments, 4.54 + 0.4 = 4.94.
    const float width = 2.f * kPi * ring.radius / static_cast<float>(ring.segments) + 0.4f;
    const float tall = ring.height + ring.footing;
    for (int i = 0; i < ring.segments; ++i) {
        // Segment 0 stands at 0 degrees and segment 9 of 18 at 180. The count must be even, or the
        // second gap would not lie straight behind.
        if (i == 0 || i == ring.segments / 2) continue;  // the way out ahead, the way in behind
        const float degrees = step * static_cast<float>(i);
        SceneObject& wall = onTheGround(
            spot(arena, "Wall" + std::to_string(i), around(ring.radius, degrees), Vec3(0.f)),
            ground);
        wall.setTag("Wall");
        const Vec3 size{width, tall, 1.2f};
        // Sinks the box by the footing: with height 2.8 and footing 1 it is 3.8 tall, centred at
        // 0.9, and runs from -1 to 2.8 around the ground.
        const Vec3 centre{0.f, tall / 2.f - ring.footing, 0.f};
        render::addPiece(wall, "Rock", render::MeshKind::Box, {centre, {}, size}, ring.material);
        auto& box = wall.addComponent<engine::BoxCollider>();
        box.size = size;
        box.center = centre;
    }
}

Gate buildGate(SceneObject& arena, float radius, const render::Material& wood, float ground,
               const std::string& blockName) {
    SceneObject& gate = spot(arena, "Gate", {0.f, ground, radius}, {0.f, ground, radius + 5.f});
    for (const float side : {-1.f, 1.f}) {
        render::addPiece(gate, side < 0.f ? "PostLeft" : "PostRight", render::MeshKind::Cylinder,
                         {{2.3f * side, 1.7f, 0.f}, {}, {0.5f, 3.4f, 0.5f}}, wood);
    }
    // The group's origin is the hinge, beside the left post. The planks start there and reach 4.2
    // across, so turning the group swings the door instead of spinning it about its middle.
    SceneObject& door = render::addGroup(gate, "Door", {-2.1f, 0.f, 0.f});
    render::addPiece(door, "Planks", render::MeshKind::Box,
                     {{2.1f, 1.4f, 0.f}, {}, {4.2f, 2.8f, 0.2f}}, wood);
    // A child of the arena, not of the door, so turning the door doesn't move it: opening the way
    // takes both.
    SceneObject& block = spot(arena, blockName, {0.f, ground, radius}, {0.f, ground, 20.f});
    block.setTag("Wall");
    auto& box = block.addComponent<engine::BoxCollider>();
    box.size = {4.6f, 4.f, 1.f};
    box.center = {0.f, 2.f, 0.f};
    return {&door, &block};
}

void buildWayOut(SceneObject& arena, WalkOut& way, float radius, const GroundAt& ground) {
    // For radius 13 the walk starts at z 9, inside the gate, and ends at z 22, outside it. Each
    // spot takes the height of its own ground and faces further out.
    way.PlayerPos =
        onTheGround(spot(arena, "PlayerPos", {0.f, 0.f, radius - 4.f}, {0.f, 0.f, radius + 10.f}),
                    ground)
            .handle();
    way.PlayerEndingPos = onTheGround(spot(arena, "PlayerEndingPos", {0.f, 0.f, radius + 9.f},
                                           {0.f, 0.f, radius + 20.f}),
                                      ground)
                              .handle();
    SceneObject& camera = arena.scene().createObject("EndingCamPos", &arena);
    const float floor = ground(0.f, radius);
    // Inside the ring, off to the +X side and raised, looking out through the gate: for radius 13
    // the eye is at z 4 and aims at z 14.
    const Vec3 eye{7.f, floor + 4.5f, radius - 9.f};
    const Vec3 lookAt{0.f, floor + 1.2f, radius + 1.f};
    camera.transform().setLocalPosition(eye);
    camera.transform().setLocalRotation(engine::lookRotation(lookAt - eye));
    way.EndingCamPos = camera.handle();
}

void burst(SceneObject& root, engine::Color color, int count) {
    sparkBurst(root, color, count);
    root.scene().destroy(root, 2.0);
}

SceneObject& projectile(SceneObject& root, const char* tag, Fire thrower, engine::Color color,
                        const engine::Template& blast) {
    root.setTag(tag);
    render::addPiece(root, "Glow", render::MeshKind::Sphere, {{}, {}, Vec3(0.7f)},
                     render::Material::glowing(color, 1.6f));
    root.addComponent<engine::SphereCollider>().radius = 0.35f;
    auto& body = root.addComponent<engine::RigidBody>();
    body.setUseGravity(false);
    // A small, fast ball could pass through a wall between two physics steps; continuous collision
    // catches that.
    body.setContinuousCollision(true);
    root.addComponent<EnemyFire>().actor = thrower;
    root.addComponent<Projectile>().blast = blast;
    return root;
}

engine::Template unicornShot() {
    const engine::Template blast(
        "PlayerShotBlast", [](SceneObject& root) { burst(root, render::rgb(255, 120, 220), 30); });
    return engine::Template("PlayerFire", [blast](SceneObject& root) {
        projectile(root, "PlayerShot", Fire::player, render::rgb(255, 120, 220), blast);
    });
}

int totalHits(const ActParameters& settings, int fallback) {
    const float hits = settings.number(kTotalHits, static_cast<float>(fallback));
    // The content check refuses a number out of range; the fight still gets one it can use.
    if (!(hits >= 1.f)) return fallback;
    // Limited while still a float, since casting a number too large for an int is undefined: 7.9
    // becomes 7 and 5000 becomes 999.
    return static_cast<int>(std::min(hits, static_cast<float>(kMostHits)));
}

std::string checkTotalHits(const ActParameters& settings) {
    // An act that sets none takes its kind's own number, which is sound.
    if (!settings.has(kTotalHits)) return {};
    const float hits = settings.number(kTotalHits, 0.f);
    // Put as a negation so that NaN is refused too, which `hits < 1.f` would let through.
    if (!(hits >= 1.f)) return std::string(kTotalHits) + " must be at least 1";
    if (hits > static_cast<float>(kMostHits))
        return std::string(kTotalHits) + " must be at most " + std::to_string(kMostHits);
    return {};
}

HealthBar buildHealthBar(SceneObject& part, const std::string& frameName, engine::Color fill,
                         engine::Color face) {
    namespace ui = engine::ui;
    namespace widgets = engine::ui::widgets;
    part.addComponent<ui::RectTransform>().anchorAt({0.5f, 0.f}, {440.f, 60.f}, {0.f, 130.f});
    SceneObject& frame = widgets::image(part, frameName, {{0.5f, 0.5f}, {420.f, 30.f}, {20.f, 0.f}},
                                        engine::Color(0.05f, 0.05f, 0.1f, 0.8f), "rounded")
                             .object();
    ui::Image& bar =
        widgets::image(frame, "Fill", {{0.5f, 0.5f}, {412.f, 22.f}, {}}, fill, "rounded");
    bar.fillMethod = ui::FillMethod::Horizontal;
    bar.raycastTarget = false;
    // On the frame, so the face goes with the bar.
    widgets::image(frame, "Face", {{0.f, 0.5f}, {56.f, 56.f}, {-20.f, 0.f}}, face, "circle")
        .raycastTarget = false;
    return {&bar, &frame};
}

}  // namespace starmane::content::boss
