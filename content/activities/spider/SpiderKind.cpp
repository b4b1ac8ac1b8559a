#include "content/activities/ActivityPlacement.h"
#include "content/activities/boss/ArenaPieces.h"
#include "content/activities/spider/SpiderModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/ui/Graphic.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/activities/spider/SpiderAutoplay.h"
#include "game/activities/spider/SpiderBossLevelManager.h"
#include "game/activities/spider/SpiderController.h"
#include "game/activities/spider/SpiderNames.h"

#include <cmath>
#include <string>

// The spider boss: a den of crystal rock off the path, a spider queen asleep in it who wakes as
// the unicorn comes in, crawls, spits webs and rushes, and a gate out once she has curled up and
// scuttled away.
namespace starmane::content::spider {
namespace {

namespace render = engine::render;
namespace names = spider_names;
using engine::SceneObject;
using engine::Vec3;

constexpr float kDenDistance = 20.f;
constexpr float kDenRadius = 13.f;
constexpr int kWallSegments = 20;
constexpr int kSpots = 3;
constexpr float kSpotRadius = 6.f;
// Webs and shots fly at about 7 metres a second: a web can be seen coming and stepped away from,
// and a shot crosses the den well within its life.
constexpr float kMagicForce = 360.f;
constexpr int kTotalHitsByDefault = 8;

Vec3 around(float radius, float degrees, float height) {
    const float radians = glm::radians(degrees);
    return {std::sin(radians) * radius, height, std::cos(radians) * radius};
}

SceneObject& grounded(SceneObject& parent, const std::string& name, float radius, float degrees,
                      const boss::GroundAt& ground) {
    const Vec3 flat = around(radius, degrees, 0.f);
    return spot(parent, name, {flat.x, ground(flat.x, flat.z), flat.z}, Vec3(0.f));
}

// A white ball of sticky threads: it lands on walls, the floor and crystals, and on the unicorn.
engine::Template web() {
    const engine::Template blast("SpiderWebBlast", [](SceneObject& root) {
        boss::burst(root, render::rgb(240, 240, 255), 28);
    });
    return engine::Template("SpiderFire", [blast](SceneObject& root) {
        boss::projectile(root, "SpiderWeb", Fire::Boss, render::rgb(235, 235, 255), blast);
        render::addPiece(root, "Strands", render::MeshKind::Torus,
                         {{}, {90.f, 0.f, 0.f}, Vec3(1.1f)},
                         render::Material::glowing(render::rgb(250, 250, 255), 0.8f));
    });
}

// Cobwebs on the den's walls, for the look of it: two rings of threads and four across.
void cobweb(SceneObject& den, const std::string& name, float degrees,
            const boss::GroundAt& ground) {
    constexpr int kSides = 8;
    constexpr float kHeight = 2.2f;
    SceneObject& at = grounded(den, name, kDenRadius - 0.75f, degrees, ground);
    at.transform().setLocalRotation(engine::lookRotation(-around(1.f, degrees, 0.f)));
    const render::Material thread = render::Material::glowing(render::rgb(225, 225, 240), 0.3f);
    const Vec3 thin{1.f, 0.04f, 0.04f};
    for (const float radius : {0.6f, 1.2f}) {
        const float side = 2.f * radius * std::tan(glm::radians(180.f / kSides)) + 0.05f;
        for (int i = 0; i < kSides; ++i) {
            const float turn = 360.f * static_cast<float>(i) / kSides;
            const float radians = glm::radians(turn);
            render::addPiece(
                at, "Ring" + std::to_string(i), render::MeshKind::Box,
                {{radius * std::sin(radians), kHeight + radius * std::cos(radians), 0.f},
                 {0.f, 0.f, -turn},
                 {side, thin.y, thin.z}},
                thread);
        }
    }
    for (int i = 0; i < 4; ++i) {
        render::addPiece(
            at, "Thread" + std::to_string(i), render::MeshKind::Box,
            {{0.f, kHeight, 0.f}, {0.f, 0.f, 45.f * static_cast<float>(i)}, {2.8f, thin.y, thin.z}},
            thread);
    }
}

// Glowing crystals inside the den's wall, tagged "surface": webs and shots land on them.
void crystals(SceneObject& den, const boss::GroundAt& ground) {
    const float where[] = {55.f, 100.f, 145.f, 215.f, 260.f, 305.f};
    for (std::size_t i = 0; i < std::size(where); ++i) {
        SceneObject& crystal =
            grounded(den, "Crystal" + std::to_string(i), kDenRadius - 1.8f, where[i], ground);
        crystal.setTag("surface");
        const float tall = 1.6f + 0.5f * static_cast<float>(i % 3);
        const engine::Color glow =
            i % 2 == 0 ? render::rgb(150, 120, 255) : render::rgb(110, 200, 255);
        render::addPiece(crystal, "Spire", render::MeshKind::Cone,
                         {{0.f, tall / 2.f, 0.f}, {8.f, 0.f, 6.f}, {0.8f, tall, 0.8f}},
                         render::Material::glowing(glow, 0.9f));
        auto& box = crystal.addComponent<engine::BoxCollider>();
        box.size = {0.8f, tall, 0.8f};
        box.center = {0.f, tall / 2.f, 0.f};
    }
}

SpiderController& buildSpider(SceneObject& den, const ActParameters& settings,
                              const boss::GroundAt& ground) {
    SceneObject& spider = spot(den, "Spider", {0.f, ground(0.f, 5.f), 5.f}, {0.f, 0.f, -10.f});
    spider.setTag("Spider");
    SceneObject& model = buildSpiderModel(spider);
    model.addComponent<engine::Animator>().controller = spiderMoves();
    spider.addComponent<engine::RigidBody>().setKinematic(true);
    auto& box = spider.addComponent<engine::BoxCollider>();
    box.size = {2.2f, 1.8f, 3.2f};
    box.center = {0.f, 1.f, -0.3f};
    // Its legs' reach: running into them is what sets it striking.
    auto& reach = spider.addComponent<engine::SphereCollider>();
    reach.radius = 2.4f;
    reach.center = {0.f, 1.f, 0.f};
    reach.setTrigger(true);
    auto& controller = spider.addComponent<SpiderController>();
    controller.TotalHits = boss::totalHits(settings, kTotalHitsByDefault);
    controller.magicForce = kMagicForce;
    // Ahead of its mouth and clear of its reach, so a web never lands on the spider itself.
    controller.Shootpos = spot(spider, "Shootpos", {0.f, 1.2f, 2.9f}, {0.f, 1.2f, 5.f}).handle();
    controller.SpiderFire = web();
    controller.PlayerFire = boss::unicornShot();
    controller.pickEffect = engine::Template("SpiderStrike", [](SceneObject& root) {
        boss::burst(root, render::rgb(210, 160, 255), 24);
    });
    for (int i = 0; i < kSpots; ++i) {
        controller.destinations.push_back(grounded(den, "CrawlSpot" + std::to_string(i),
                                                   kSpotRadius,
                                                   360.f * static_cast<float>(i) / kSpots, ground)
                                              .handle());
    }
    return controller;
}

// The way in behind: the trigger that wakes the spider just inside, and the boundary across it.
void buildEntrance(SceneObject& den, SpiderBossLevelManager& manager,
                   const boss::GroundAt& ground) {
    SceneObject& boundary = grounded(den, "EntryBoundary", kDenRadius, 180.f, ground);
    boundary.setTag("Wall");
    auto& block = boundary.addComponent<engine::BoxCollider>();
    block.size = {5.f, 4.f, 1.f};
    block.center = {0.f, 2.f, 0.f};
    manager.EntryBoundary = boundary.handle();
    SceneObject& wake = grounded(den, "SpiderLevelTrigger", kDenRadius - 3.5f, 180.f, ground);
    arrivalVolume(wake, {7.f, 3.f, 2.f});
    wake.addComponent<SpiderLevelTrigger>();
}

void buildDen(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    content.addComponent<ActivityManager>();
    SceneObject& den = spot(content, "Den", onGround(episode, act, kDenDistance),
                            onGround(episode, act, kDenDistance + 20.f));
    const boss::GroundAt ground = boss::groundOf(den, episode);
    boss::buildWalls(den,
                     {.radius = kDenRadius,
                      .segments = kWallSegments,
                      .height = 3.4f,
                      .footing = 1.5f,
                      .material = render::Material::solid(render::rgb(128, 112, 168))},
                     ground);
    crystals(den, ground);
    for (const float degrees : {70.f, 125.f, 235.f, 290.f}) {
        cobweb(den, "Cobweb" + std::to_string(static_cast<int>(degrees)), degrees, ground);
    }
    buildSpider(den, context.act.parameters, ground);
    auto& manager = den.scene()
                        .createObject("SpiderBossLevelManager", &den)
                        .addComponent<SpiderBossLevelManager>();
    const boss::Gate gate =
        boss::buildGate(den, kDenRadius, render::Material::solid(render::rgb(120, 96, 150)),
                        ground(0.f, kDenRadius), "DoorCollider");
    manager.DoorCollider = gate.block->handle();
    manager.DoorHandle = gate.door->handle();
    buildEntrance(den, manager, ground);
    boss::buildWayOut(den, manager, kDenRadius, ground);
}

// The spider's health: a bar with her face at the top of the screen.
void buildSpiderHealth(SceneObject& part, ActivityContext&) {
    const boss::HealthBar bar = boss::buildHealthBar(
        part, "SpiderHealthBg", render::rgb(200, 110, 255), render::rgb(120, 70, 170));
    if (SpiderController* spider = SpiderController::instance.get()) {
        spider->SpiderHealthBar = engine::handleTo(*bar.fill);
        spider->SpiderHealthBg = bar.frame->handle();
    }
}

}  // namespace

void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add(
        {.name = std::string(names::Kind),
         .build = buildDen,
         .hudParts = {{"SpiderHealth", buildSpiderHealth, true}},
         .parameters = {std::string(boss::kTotalHits)},
         .names = names::declare(),
         .animators = {{std::string(names::SpiderAnimator), spiderMoves()}},
         .validate = boss::checkTotalHits,
         .strategy = autoplay::spiderAutoplay});
}

}  // namespace starmane::content::spider
