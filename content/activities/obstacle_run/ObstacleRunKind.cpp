#include "content/activities/ActivityPlacement.h"
#include "content/activities/chase/ChaseDressing.h"
#include "content/activities/collect/CollectDressing.h"
#include "content/customization/DressedUnicorn.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/activities/chase/ChasePath.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/activities/obstacle_run/Canon.h"
#include "game/activities/obstacle_run/Hurdles.h"
#include "game/activities/obstacle_run/ObstacleRace.h"
#include "game/activities/obstacle_run/ObstacleRunAutoplay.h"
#include "game/activities/obstacle_run/ObstacleRunNames.h"
#include "game/activities/obstacle_run/RunControl.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

// The obstacle run: the unicorn runs a course along the trail while the player holds the run
// button, and cannons on either side fire soft balls across the way.
namespace starmane::content::obstacle_run {
namespace {

namespace render = engine::render;
namespace names = obstacle_run_names;
namespace widgets = engine::ui::widgets;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// Metres along the trail from the act's start.
constexpr float kStart = 5.f;
const std::vector<float> kCourse{12.f, 18.f, 24.f, 30.f, 36.f, 42.f, 48.f};
struct CannonPlace {
    float metres;
    float side;
};
constexpr std::array<CannonPlace, 3> kCannons{{{15.f, 6.f}, {27.f, -6.f}, {38.f, 6.f}}};
constexpr float kCannonInterval = 1.7f;
constexpr float kCannonForce = 450.f;
constexpr float kBallSpeed = kCannonForce * 0.02f;  // 9 m/s across the way
constexpr float kBarrelHeight = 1.f;
constexpr float kBodyHeight = 1.1f;
constexpr std::array<float, 2> kHurdles{21.f, 33.f};
constexpr float kRunSpeed = 6.5f;
// From the swap to the runner (when the cannons start) to the runner's start, and what its
// start and the turns of the course add to the time it takes.
constexpr float kReadySeconds = 1.6f;
constexpr float kRunnerLag = 0.45f;

// The first ball of each cannon crosses the way as a runner that never stops gets there: the
// player learns to wait for it, and then finds the gap behind it.
float firstShot(const CannonPlace& place) {
    const float runnerThere = kReadySeconds + (place.metres - kStart) / kRunSpeed + kRunnerLag;
    const float shot = runnerThere - std::abs(place.side) / kBallSpeed;
    return std::fmod(shot, kCannonInterval);
}

render::Material solid(int r, int g, int b) {
    return render::Material::solid(render::rgb(r, g, b));
}

SceneObject& child(SceneObject& parent, const std::string& name, const Vec3& at = Vec3(0.f)) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(at);
    return made;
}

void trigger(SceneObject& object, const Vec3& size) {
    arrivalVolume(object, size);
}

// A soft ball that flies straight across the way and bounces off what it meets.
engine::Template cannonBall() {
    return engine::Template("CanonBall", [](SceneObject& root) {
        root.setTag("CanonBall");
        render::addPiece(root, "Ball", render::MeshKind::Sphere, {{}, {}, Vec3(0.7f)},
                         render::Material::glowing(render::rgb(255, 120, 170), 0.3f));
        auto& body = root.addComponent<engine::RigidBody>();
        body.setUseGravity(false);
        body.setContinuousCollision(true);
        root.addComponent<engine::SphereCollider>().radius = 0.35f;
        root.addComponent<CanonBall>();
    });
}

// A round little cannon on wheels whose barrel points across the trail.
void buildCannon(SceneObject& parent, int index, const CannonPlace& place, ActivityContext& context,
                 ChasePath& runner) {
    const SceneObject& content = context.object();
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onTrail(episode, act, place.metres, place.side);
    const Vec3 across = onTrail(episode, act, place.metres, 0.f) - at;
    SceneObject& cannon = spot(parent, "Canon" + std::to_string(index), at, at + across);
    render::addPiece(cannon, "Barrel", render::MeshKind::Cylinder,
                     {{0.f, kBarrelHeight, 0.f}, {90.f, 0.f, 0.f}, {0.8f, 1.6f, 0.8f}},
                     solid(200, 70, 90));
    render::addPiece(cannon, "Muzzle", render::MeshKind::Torus,
                     {{0.f, kBarrelHeight, 0.8f}, {90.f, 0.f, 0.f}, {1.1f, 1.4f, 1.1f}},
                     solid(255, 210, 90));
    for (const float side : {-1.f, 1.f}) {
        render::addPiece(
            cannon, side < 0.f ? "WheelLeft" : "WheelRight", render::MeshKind::Cylinder,
            {{0.55f * side, 0.5f, -0.2f}, {0.f, 0.f, 90.f}, {1.f, 0.15f, 1.f}}, solid(120, 80, 60));
    }
    auto& body = cannon.addComponent<engine::BoxCollider>();
    body.size = {1.4f, 1.5f, 1.8f};
    body.center = {0.f, 0.75f, 0.f};
    SceneObject& mouth = child(cannon, "ShootingSpot", {0.f, kBarrelHeight, 1.4f});
    // Aimed at the middle of a runner on the way, whatever the ground does in between.
    mouth.transform().lookAt(content.transform().transformPoint(
        onTrail(episode, act, place.metres) + Vec3(0.f, kBodyHeight, 0.f)));
    auto& gun = cannon.addComponent<Canon>();
    gun.CanonBall = cannonBall();
    gun.Shootvfx = sparkBurst("CannonPuff", render::rgb(240, 240, 250));
    gun.ShootingSpot = mouth.handle();
    gun.force = kCannonForce;
    gun.startTime = firstShot(place);
    gun.FireTimeInterval = kCannonInterval;
    gun.runner = engine::handleTo(runner);
}

// A gate of two striped posts and a bar of flags that rises over the way as the runner comes,
// and goes once it has run under it.
void buildHurdle(SceneObject& parent, int index, float metres, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onTrail(episode, act, metres);
    const Vec3 heading = trailDirection(episode, act, metres);
    SceneObject& gate = spot(parent, "Hurdle" + std::to_string(index), at, at + heading);
    for (const float side : {-1.f, 1.f}) {
        render::addPiece(gate, side < 0.f ? "PostLeft" : "PostRight", render::MeshKind::Cylinder,
                         {{2.6f * side, 1.6f, 0.f}, {}, {0.25f, 3.2f, 0.25f}},
                         solid(255, 255, 255));
    }
    render::addPiece(gate, "Bar", render::MeshKind::Box, {{0.f, 3.1f, 0.f}, {}, {5.4f, 0.3f, 0.3f}},
                     solid(120, 200, 255));
    for (int flag = 0; flag < 5; ++flag) {
        render::addPiece(
            gate, "Flag" + std::to_string(flag), render::MeshKind::Cone,
            {{-2.f + static_cast<float>(flag), 2.7f, 0.f}, {180.f, 0.f, 0.f}, {0.5f, 0.6f, 0.1f}},
            solid(flag % 2 == 0 ? 255 : 250, flag % 2 == 0 ? 120 : 220, 160));
    }
    gate.setActive(false);
    SceneObject& rise = spot(parent, "ActiveHurdles" + std::to_string(index),
                             onTrail(episode, act, metres - 5.f), at);
    trigger(rise, {8.f, 3.f, 1.f});
    rise.addComponent<ActiveHurdles>().Hurdle = gate.handle();
    SceneObject& pass = spot(parent, "InActiveHurdles" + std::to_string(index),
                             onTrail(episode, act, metres + 3.f), at);
    trigger(pass, {8.f, 3.f, 1.f});
    pass.addComponent<InActiveHurdles>().Hurdle = gate.handle();
}

// A friend waits past the end of the course to cheer the runner in.
SceneObject& buildFriend(SceneObject& parent, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onTrail(episode, act, kCourse[kCourse.size() - 2] + 3.f, 3.f);
    SceneObject& friendly = spot(parent, "Friend", at, onTrail(episode, act, kStart));
    customization::buildComputerUnicornModel(
        parent.scene(), friendLook(render::rgb(200, 226, 255), render::rgb(255, 150, 90)),
        &friendly);
    return friendly;
}

void buildObstacleRun(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 start = onTrail(episode, act, kStart);
    ChasePath& runner =
        buildPlayerRunner(content, start, trailDirection(episode, act, kStart), kRunSpeed);
    runner.HitVFX = sparkBurst("RunnerHit", render::rgb(255, 230, 120));
    runner.SpawnVFX = sparkBurst("RunnerBack", render::rgb(160, 220, 255));
    layCourse(runner, content, episode, act, kCourse, 0.f);
    runner.object().setActive(false);

    SceneObject& obstacles = child(content, "Obstacle");
    for (std::size_t k = 0; k < kCannons.size(); ++k)
        buildCannon(obstacles, static_cast<int>(k), kCannons[k], context, runner);
    // The end of the course, which the HUD's marker points at.
    SceneObject& finish =
        spot(obstacles, "Finish", onTrail(episode, act, kCourse[kCourse.size() - 2]), start);
    finish.setTag("EndingPoint");
    buildDestinationBeacon(finish, episode);
    obstacles.setActive(false);

    SceneObject& hurdles = child(content, "Hurdles");
    for (std::size_t k = 0; k < kHurdles.size(); ++k)
        buildHurdle(hurdles, static_cast<int>(k), kHurdles[k], context);

    SceneObject& gate = spot(content, "ObstacleRace", start, onTrail(episode, act, kStart + 5.f));
    trigger(gate, {4.f, 3.f, 4.f});
    auto& race = gate.addComponent<ObstacleRace>();
    race.Player = runner.object().handle();
    race.Obstacle = obstacles.handle();
    race.Friend = buildFriend(content, context).handle();
    race.ActivateHeardles = hurdles.handle();
    race.VFX = groundMarker(gate, 3.5f).handle();
    race.readySeconds = kReadySeconds;
    race.runCamera = rideCamera(content, runner.object(), {0.f, 3.4f, -7.5f}).handle();
    context.walkUpSpot = gate.handle();
}

ChasePath* runnerOf(const ActivityContext& context) {
    return context.object().getComponentInChildren<ChasePath>(true);
}

// The round run button: held, the runner runs.
void buildRunControl(SceneObject& part, ActivityContext& context) {
    namespace ui = engine::ui;
    part.addComponent<ui::RectTransform>().anchorAt({1.f, 1.f}, {190.f, 190.f}, {-150.f, -150.f});
    auto& button = widgets::button(part, "Button", {{0.5f, 0.5f}, {190.f, 190.f}, {}},
                                   context.term(names::Button), Color(0.98f, 0.6f, 0.85f, 0.9f));
    button.object().getComponent<ui::Image>()->sprite = "circle";
    button.pressScale = 0.92f;
    auto& control = part.addComponent<RunControl>();
    control.button = engine::handleTo<ui::Selectable>(button);
    if (ChasePath* runner = runnerOf(context)) {
        control.runner = engine::handleTo(*runner);
        runner->Control = part.handle();
    }
}

// Over the run button: how to run, shown until the player holds it.
void buildRunHint(SceneObject& part, ActivityContext& context) {
    namespace ui = engine::ui;
    part.addComponent<ui::RectTransform>().anchorAt({1.f, 1.f}, {520.f, 60.f}, {-300.f, -290.f});
    ui::Text& hint = widgets::text(part, "Text", context.term(names::Hint), 26.f);
    hint.color = Color(1.f, 0.95f, 0.6f, 1.f);
    hint.raycastTarget = false;
    if (ChasePath* runner = runnerOf(context)) runner->tut = part.handle();
    if (auto* race = context.object().getComponentInChildren<ObstacleRace>(true))
        race->tut = part.handle();
}

}  // namespace

void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add(
        {.name = std::string(names::Kind),
         .build = buildObstacleRun,
         .hudParts = {{std::string(names::RunControl), buildRunControl, false},
                      {std::string(names::RunHint), buildRunHint, false}},
         .parameters = {},
         .names = names::declare(),
         .strategy = autoplay::obstacleRunAutoplay});
}

}  // namespace starmane::content::obstacle_run
