/*
 * Assembles the bear's act from the shared boss pieces and registers it as an activity kind. The
 * builder places the arena on the walk, then the bear, and only then the walls, since the gate's
 * block and door are written into the bear's controller. Shots, blasts and fruit are handed to the
 * game components as templates. The health bar is built apart from the arena and finds the bear
 * through BearController::instance. Positions inside the arena are in its own space, where +Z is
 * the way out.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/bear/BearModel.h"
#include "content/activities/boss/ArenaPieces.h"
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
#include "game/activities/bear/MagicFruitManager.h"
#include "game/activities/boss/EnemyFire.h"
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

// Degrees turn from straight ahead (+Z) towards +X: at radius 13, 0 gives (0, height, 13), 90
// gives (13, height, 0) and 180 gives (0, height, -13), the way in.
Vec3 around(float radius, float degrees, float height = 0.f) {
    const float radians = glm::radians(degrees);
    return {std::sin(radians) * radius, height, std::cos(radians) * radius};
}

engine::Template fireBall() {
    const engine::Template blast("BearFireBlast", [](SceneObject& root) {
        boss::burst(root, render::rgb(255, 140, 40), 30);
    });
    return engine::Template("BearFire", [blast](SceneObject& root) {
        boss::projectile(root, "BearFireBall", Fire::Boss, render::rgb(255, 120, 30), blast);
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
        // Centred on the fruit with radius 1.2, so it reaches from 0.2 below the object's origin
        // to 2.2 above it. As a trigger it reports a touch without blocking the way.
        auto& volume = root.addComponent<engine::SphereCollider>();
        volume.radius = 1.2f;
        volume.center = {0.f, 1.f, 0.f};
        volume.setTrigger(true);
        root.addComponent<ItemsCollector>().SelectItem = items::MagicalFruit;
    });
}

// A ring of rock walls with a gap where the unicorn comes in and a gate where it leaves.
void buildWalls(SceneObject& arena, BearController& bear, const boss::GroundAt& ground) {
    boss::buildWalls(arena,
                     {.radius = kArenaRadius,
                      .segments = kWallSegments,
                      .height = 2.8f,
                      .footing = 1.f,
                      .material = render::Material::solid(render::rgb(135, 125, 120))},
                     ground);
    const boss::Gate gate =
        boss::buildGate(arena, kArenaRadius, render::Material::solid(render::rgb(150, 100, 60)),
                        ground(0.f, kArenaRadius), "RightWall");
    bear.RightWall = gate.block->handle();
    bear.DoorHandle = gate.door->handle();
}

BearController& buildBear(SceneObject& arena, const ActParameters& settings) {
    // Starts 4 metres past the arena's centre, turned towards a point at z -10, so it faces the
    // side the unicorn comes in by.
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
    controller.TotalHits = boss::totalHits(settings, 5);
    controller.magicForce = kFireForce;
    // In the bear's own space, so it turns with the bear. It lies about 2.77 from the centre of
    // the reach sphere; the sphere's 1.9 and the ball's 0.35 add up to 2.25, so a new ball starts
    // clear of the bear's own colliders.
    controller.Shootpos = spot(bear, "Shootpos", {0.f, 1.7f, 2.7f}, {0.f, 1.7f, 5.f}).handle();
    controller.BearFire = fireBall();
    controller.PlayerFire = boss::unicornShot();
    controller.pickEffect = engine::Template(
        "BearStrike", [](SceneObject& root) { boss::burst(root, render::rgb(255, 230, 120), 24); });
    for (int i = 0; i < kDestinations; ++i) {
        // The added 30 keeps the six spots off the line between the way in and the way out: 30,
        // 90, 150, 210, 270 and 330 degrees.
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
        // Dividing by one less than the count puts a spot on both ends of the arc: 60, 100, 140,
        // 180, 220, 260 and 300 degrees, which leaves the 120 degrees around the gate empty. It
        // needs at least two spots.
        const float degrees = 60.f + 240.f * static_cast<float>(i) / (kFruitSpots - 1);
        fruits.Positions.push_back(
            spot(arena, "FruitSpot" + std::to_string(i), around(kFruitRadius, degrees), Vec3(0.f))
                .handle());
    }
}

// The arena's centre stands 20 metres along the walk and faces the point 20 metres further on,
// which turns its +Z along the walk. With a radius of 13 the ring begins about 7 metres from the
// act's start.
void buildBearFight(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    content.addComponent<ActivityManager>();
    SceneObject& arena = spot(content, "Arena", onGround(episode, act, kArenaDistance),
                              onGround(episode, act, kArenaDistance + 20.f));
    const boss::GroundAt ground = boss::groundOf(arena, episode);
    BearController& bear = buildBear(arena, context.act.parameters);
    buildWalls(arena, bear, ground);
    buildFruitSupply(arena);
    auto& way = arena.scene()
                    .createObject("BearLevelController", &arena)
                    .addComponent<BearLevelController>();
    boss::buildWayOut(arena, way, kArenaRadius, ground);
}

// The bear's health: a bar with its face at the top of the screen.
void buildBearHealth(SceneObject& part, ActivityContext&) {
    const boss::HealthBar bar = boss::buildHealthBar(
        part, "BearHealthBg", render::rgb(240, 120, 60), render::rgb(150, 98, 60));
    // Without a bear in the scene the bar is still built but stays unlinked, so the fight has to
    // be built before this part for the controller to get its handles.
    if (BearController* bear = BearController::instance.get()) {
        bear->BearHealthBar = engine::handleTo(*bar.fill);
        bear->BearHealthBg = bar.frame->handle();
    }
}

}  // namespace

void registerKind(engine::Engine& engine) {
    // bearMoves() is called here as well as for the model, and each call makes a new controller
    // with the same states. The one parameter declared is the one buildBear reads through
    // totalHits.
    ActivityKinds::install(engine).add(
        {.name = std::string(names::Kind),
         .build = buildBearFight,
         .hudParts = {{"BearHealth", buildBearHealth, true}},
         .parameters = {std::string(boss::kTotalHits)},
         .names = names::declare(),
         .animators = {{std::string(names::BearAnimator), bearMoves()}},
         .validate = boss::checkTotalHits,
         .strategy = autoplay::bearAutoplay});
}

}  // namespace starmane::content::bear
