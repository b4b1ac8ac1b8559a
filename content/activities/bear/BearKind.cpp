#include "content/activities/ActivityPlacement.h"
#include "content/activities/bear/BearModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/activities/bear/BearAutoplay.h"
#include "game/activities/bear/BearController.h"
#include "game/activities/bear/BearLevelController.h"
#include "game/activities/bear/BearNames.h"
#include "game/activities/boss/EnemyFire.h"
#include "game/activities/bear/MagicFruitManager.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/unicorn/Projectile.h"

#include <cmath>
#include <string>

// The bear fight: an arena in a clearing, a bear that wanders, aims and throws fire, magic fruit
// for the unicorn's shots, and a door out once the bear sleeps.
namespace starmane::content::bear {
namespace {

namespace render = engine::render;
namespace names = bear_names;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

constexpr float kArenaDistance = 20.f;
constexpr float kArenaRadius = 13.f;
constexpr int kWallSegments = 18;
constexpr int kDestinations = 6;
constexpr float kDestinationRadius = 6.5f;
constexpr int kFruitSpots = 7;
constexpr float kFruitRadius = 9.5f;
constexpr float kFireForce = 320.f;
// What an act may set: the hits the bear takes.
constexpr std::string_view kTotalHits = "TotalHits";

constexpr float kPi = 3.14159265f;

Vec3 around(float radius, float degrees, float height = 0.f) {
    const float radians = glm::radians(degrees);
    return {std::sin(radians) * radius, height, std::cos(radians) * radius};
}

void burstOf(SceneObject& root, Color color, int count) {
    auto& sparks = root.addComponent<engine::ParticleSystem>();
    sparks.looping = false;
    sparks.duration = 1.f;
    sparks.emissionRate = 0.f;
    sparks.bursts = {{0.f, count}};
    sparks.shape = engine::EmitterShape::Sphere;
    sparks.shapeRadius = 0.3f;
    sparks.startSpeed = {2.f, 6.f};
    sparks.startLifetime = {0.3f, 0.8f};
    sparks.startSize = {0.15f, 0.35f};
    sparks.startColor = color;
    sparks.sizeOverLife = {1.f, 0.f};
    sparks.drag = 2.f;
    root.scene().destroy(root, 2.0);
}

// A glowing ball on a weightless body that lands on what it meets.
SceneObject& ball(SceneObject& root, const char* tag, Fire thrower, Color color,
                  const engine::Template& blast) {
    root.setTag(tag);
    render::addPiece(root, "Glow", render::MeshKind::Sphere, {{}, {}, Vec3(0.7f)},
                     render::Material::glowing(color, 1.6f));
    root.addComponent<engine::SphereCollider>().radius = 0.35f;
    auto& body = root.addComponent<engine::RigidBody>();
    body.setUseGravity(false);
    body.setContinuousCollision(true);
    root.addComponent<EnemyFire>().actor = thrower;
    auto& projectile = root.addComponent<Projectile>();
    projectile.blast = blast;
    return root;
}

engine::Template fireBall() {
    const engine::Template blast(
        "BearFireBlast", [](SceneObject& root) { burstOf(root, render::rgb(255, 140, 40), 30); });
    return engine::Template("BearFire", [blast](SceneObject& root) {
        ball(root, "BearFireBall", Fire::Boss, render::rgb(255, 120, 30), blast);
    });
}

engine::Template unicornShot() {
    const engine::Template blast("PlayerShotBlast", [](SceneObject& root) {
        burstOf(root, render::rgb(255, 120, 220), 30);
    });
    return engine::Template("PlayerFire", [blast](SceneObject& root) {
        ball(root, "PlayerShot", Fire::player, render::rgb(255, 120, 220), blast);
    });
}

// A purple apple that glows, turning over a ring of light; the unicorn takes it by touch.
engine::Template magicFruit() {
    return engine::Template("MagicalFruit", [](SceneObject& root) {
        render::addPiece(root, "Fruit", render::MeshKind::Sphere, {{0.f, 1.f, 0.f}, {}, Vec3(0.6f)},
                         render::Material::glowing(render::rgb(190, 90, 255), 0.9f));
        render::addPiece(root, "Leaf", render::MeshKind::Cone,
                         {{0.f, 1.38f, 0.f}, {0.f, 0.f, 25.f}, {0.15f, 0.3f, 0.15f}},
                         render::Material::solid(render::rgb(90, 200, 90)));
        render::addPiece(root, "Ring", render::MeshKind::Torus, {{0.f, 0.1f, 0.f}, {}, Vec3(1.4f)},
                         render::Material::glowing(render::rgb(220, 170, 255), 1.f));
        auto& volume = root.addComponent<engine::SphereCollider>();
        volume.radius = 1.2f;
        volume.center = {0.f, 1.f, 0.f};
        volume.setTrigger(true);
        root.addComponent<ItemsCollector>().SelectItem = items::MagicalFruit;
    });
}

// A ring of rock walls with a gap where the unicorn comes in and a door where it leaves.
void buildWalls(SceneObject& arena) {
    const render::Material rock = render::Material::solid(render::rgb(135, 125, 120));
    const float step = 360.f / kWallSegments;
    const float width = 2.f * kPi * kArenaRadius / kWallSegments + 0.4f;
    for (int i = 0; i < kWallSegments; ++i) {
        const float degrees = step * static_cast<float>(i);
        if (i == 0 || i == kWallSegments / 2) continue;  // the way out ahead, the way in behind
        SceneObject& wall =
            spot(arena, "Wall" + std::to_string(i), around(kArenaRadius, degrees), Vec3(0.f));
        wall.setTag("Wall");
        render::addPiece(wall, "Rock", render::MeshKind::Box,
                         {{0.f, 1.4f, 0.f}, {}, {width, 2.8f, 1.2f}}, rock);
        auto& box = wall.addComponent<engine::BoxCollider>();
        box.size = {width, 2.8f, 1.2f};
        box.center = {0.f, 1.4f, 0.f};
    }
}

// The way out: a gate whose door swings open, and the invisible wall across it until then.
SceneObject& buildExit(SceneObject& arena, BearController& bear) {
    SceneObject& gate =
        spot(arena, "Gate", {0.f, 0.f, kArenaRadius}, {0.f, 0.f, kArenaRadius + 5.f});
    const render::Material wood = render::Material::solid(render::rgb(150, 100, 60));
    for (const float side : {-1.f, 1.f}) {
        render::addPiece(gate, side < 0.f ? "PostLeft" : "PostRight", render::MeshKind::Cylinder,
                         {{2.3f * side, 1.7f, 0.f}, {}, {0.5f, 3.4f, 0.5f}}, wood);
    }
    SceneObject& door = render::addGroup(gate, "Door", {-2.1f, 0.f, 0.f});
    render::addPiece(door, "Planks", render::MeshKind::Box,
                     {{2.1f, 1.4f, 0.f}, {}, {4.2f, 2.8f, 0.2f}}, wood);
    SceneObject& block = spot(arena, "RightWall", {0.f, 0.f, kArenaRadius}, {0.f, 0.f, 20.f});
    block.setTag("Wall");
    auto& box = block.addComponent<engine::BoxCollider>();
    box.size = {4.6f, 4.f, 1.f};
    box.center = {0.f, 2.f, 0.f};
    bear.RightWall = block.handle();
    bear.DoorHandle = door.handle();
    return gate;
}

BearController& buildBear(SceneObject& arena, const ActParameters& settings) {
    SceneObject& bear = spot(arena, "Bear", {0.f, 0.f, 4.f}, {0.f, 0.f, -10.f});
    bear.setTag("Bear");
    SceneObject& model = buildBearModel(bear);
    model.addComponent<engine::Animator>().controller = bearMoves();
    auto& body = bear.addComponent<engine::RigidBody>();
    body.setKinematic(true);
    auto& box = bear.addComponent<engine::BoxCollider>();
    box.size = {1.8f, 2.4f, 2.2f};
    box.center = {0.f, 1.2f, 0.f};
    // A little wider than its body: running into the bear is what sets it striking.
    auto& reach = bear.addComponent<engine::SphereCollider>();
    reach.radius = 1.9f;
    reach.center = {0.f, 1.1f, 0.f};
    reach.setTrigger(true);
    auto& controller = bear.addComponent<BearController>();
    controller.TotalHits = static_cast<int>(settings.number(kTotalHits, 5.f));
    controller.magicForce = kFireForce;
    controller.Shootpos = spot(bear, "Shootpos", {0.f, 1.7f, 2.7f}, {0.f, 1.7f, 5.f}).handle();
    controller.BearFire = fireBall();
    controller.PlayerFire = unicornShot();
    controller.pickEffect = engine::Template(
        "BearStrike", [](SceneObject& root) { burstOf(root, render::rgb(255, 230, 120), 24); });
    for (int i = 0; i < kDestinations; ++i) {
        const float degrees = 360.f * static_cast<float>(i) / kDestinations + 30.f;
        controller.destinations.push_back(spot(arena, "Destination" + std::to_string(i),
                                               around(kDestinationRadius, degrees), Vec3(0.f))
                                              .handle());
    }
    return controller;
}

void buildFruitSupply(SceneObject& arena) {
    SceneObject& supply = arena.scene().createObject("MagicFruitManager", &arena);
    auto& fruits = supply.addComponent<MagicFruitManager>();
    fruits.MagicalFruit = magicFruit();
    // Round the arena's sides, away from the way out ahead.
    for (int i = 0; i < kFruitSpots; ++i) {
        const float degrees = 60.f + 240.f * static_cast<float>(i) / (kFruitSpots - 1);
        fruits.Positions.push_back(
            spot(arena, "FruitSpot" + std::to_string(i), around(kFruitRadius, degrees), Vec3(0.f))
                .handle());
    }
}

void buildWayOut(SceneObject& arena) {
    auto& way = arena.scene()
                    .createObject("BearLevelController", &arena)
                    .addComponent<BearLevelController>();
    way.PlayerPos =
        spot(arena, "PlayerPos", {0.f, 0.f, kArenaRadius - 4.f}, {0.f, 0.f, 30.f}).handle();
    way.PlayerEndingPos =
        spot(arena, "PlayerEndingPos", {0.f, 0.f, kArenaRadius + 9.f}, {0.f, 0.f, 40.f}).handle();
    SceneObject& camera = arena.scene().createObject("EndingCamPos", &arena);
    const Vec3 eye{7.f, 4.5f, kArenaRadius - 9.f};
    const Vec3 lookAt{0.f, 1.2f, kArenaRadius + 1.f};
    camera.transform().setLocalPosition(eye);
    camera.transform().setLocalRotation(engine::lookRotation(lookAt - eye));
    way.EndingCamPos = camera.handle();
}

std::string validHits(const ActParameters& settings) {
    if (settings.number(kTotalHits, 5.f) >= 1.f) return {};
    return std::string(kTotalHits) + " must be at least 1";
}

void buildBearFight(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    content.addComponent<ActivityManager>();
    SceneObject& arena = spot(content, "Arena", onGround(episode, act, kArenaDistance),
                              onGround(episode, act, kArenaDistance + 20.f));
    buildWalls(arena);
    BearController& bear = buildBear(arena, context.act.parameters);
    buildExit(arena, bear);
    buildFruitSupply(arena);
    buildWayOut(arena);
}

// The bear's health: a bar with its face at the top of the screen.
void buildBearHealth(SceneObject& part, ActivityContext&) {
    namespace ui = engine::ui;
    namespace widgets = engine::ui::widgets;
    part.addComponent<ui::RectTransform>().anchorAt({0.5f, 0.f}, {440.f, 60.f}, {0.f, 130.f});
    SceneObject& frame =
        widgets::image(part, "BearHealthBg", {{0.5f, 0.5f}, {420.f, 30.f}, {20.f, 0.f}},
                       Color(0.05f, 0.05f, 0.1f, 0.8f), "rounded")
            .object();
    ui::Image& fill = widgets::image(frame, "Fill", {{0.5f, 0.5f}, {412.f, 22.f}, {}},
                                     render::rgb(240, 120, 60), "rounded");
    fill.fillMethod = ui::FillMethod::Horizontal;
    fill.raycastTarget = false;
    widgets::image(part, "Face", {{0.f, 0.5f}, {56.f, 56.f}, {10.f, 0.f}}, render::rgb(150, 98, 60),
                   "circle")
        .raycastTarget = false;
    if (BearController* bear = BearController::instance.get()) {
        bear->BearHealthBar = engine::handleTo(fill);
        bear->BearHealthBg = frame.handle();
    }
}

}  // namespace

void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add(
        {.name = std::string(names::Kind),
         .build = buildBearFight,
         .hudParts = {{"BearHealth", buildBearHealth, true}},
         .parameters = {std::string(kTotalHits)},
         .names = names::declare(),
         .animators = {{std::string(names::BearAnimator), bearMoves()}},
         .validate = validHits,
         .strategy = autoplay::bearAutoplay});
}

}  // namespace starmane::content::bear
