/*
 * Builds three story acts (a tree to kick, a trampoline, a dry spring to charge) and the gauge
 * dial. Each act builder adds an ActivityManager to the content object, places an activity object
 * with a trigger volume along the walk, and gives the activity component handles to the pieces it
 * works with. Positions come from onGround(), measured from the act's start, where the content
 * must stand. Event callbacks and templates run after the builders return, so they capture handles
 * or plain numbers, not references.
 */
#include "content/activities/GaugeActs.h"

#include "content/gameplay/EpisodeWorlds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/i18n/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/render/models/Scenery.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"
#include "game/activities/Act3.h"
#include "game/activities/Act5.h"
#include "game/activities/ActivityManager.h"
#include "game/activities/Speedometer.h"
#include "game/activities/WallBreakingManager.h"
#include "game/activities/kicktree.h"

#include <cmath>
#include <string>

namespace starmane::content {
namespace {

namespace ui = engine::ui;
namespace widgets = engine::ui::widgets;
namespace render = engine::render;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kDialRadius = 110.f;
constexpr float kTreeDistance = 9.f;
constexpr float kStandOff = 2.4f;
constexpr int kWallCount = 3;
constexpr float kSpringDistance = 12.f;
constexpr float kCastDistance = 5.8f;

const Color kMagicGlow = render::rgb(200, 120, 255);
const Color kWaterGlow = render::rgb(90, 220, 255);

// The colour of the dial's marks by the kick a stop there would make.
Color bandColor(float angle) {
    const KickBand band = kickBand(angle);
    // The bands are tested from the highest gain down, so the first match wins: a gain of 40
    // misses 50, passes 35 and gives yellow.
    if (band.gain >= 50.f) return Color(0.4f, 0.95f, 0.4f, 1.f);
    if (band.gain >= 35.f) return Color(0.98f, 0.9f, 0.3f, 1.f);
    if (band.gain >= 25.f) return Color(0.98f, 0.6f, 0.25f, 1.f);
    return Color(0.95f, 0.3f, 0.3f, 1.f);
}

void dialMarks(SceneObject& dial) {
    SceneObject& marks = widgets::rect(dial, "Marks", {{0.5f, 1.f}, {10.f, 10.f}, {0.f, -20.f}});
    // Steps of 6 from 0 to 180, both ends included, give 31 marks on a half circle of radius 110 ×
    // 0.8 = 88: (88, 0) at 0 degrees, (0, -88) at 90 and (-88, 0) at 180.
    for (int degrees = 0; degrees <= 180; degrees += 6) {
        const float radians = glm::radians(static_cast<float>(degrees));
        const Vec2 at{std::cos(radians) * kDialRadius * 0.8f,
                      -std::sin(radians) * kDialRadius * 0.8f};
        ui::Image& mark = widgets::image(marks, "Mark", {{0.5f, 0.5f}, {12.f, 12.f}, at},
                                         bandColor(static_cast<float>(degrees)), "circle");
        mark.raycastTarget = false;
    }
}

// The direction of the act's walk, flat on the ground.
Vec3 walkDirection(int episode, int act) {
    Vec3 along = actDestination(episode, act) - actStart(episode, act);
    // Height is dropped before normalizing, so a slope does not shorten distances along the walk:
    // (3, 5, 4) becomes (3, 0, 4), length 5, and gives (0.6, 0, 0.8).
    along.y = 0.f;
    const float length = glm::length(along);
    // When start and destination nearly coincide on the ground, +z stands in, which avoids
    // dividing by zero.
    return length > 0.01f ? along / length : Vec3(0.f, 0.f, 1.f);
}

// A point `distance` metres along the walk, on the ground, in the content's own space.
Vec3 onGround(int episode, int act, float distance, float side = 0.f) {
    const Vec3 start = actStart(episode, act);
    const Vec3 along = walkDirection(episode, act);
    // A quarter turn of the walk on the ground: a walk along +z gives +x, so a positive side
    // shifts that way and a negative one the other.
    const Vec3 across{along.z, 0.f, -along.x};
    Vec3 world = start + along * distance + across * side;
    // The height is looked up at the shifted point. Subtracting the start gives a local position,
    // valid only while the parent stands at the act's start without rotation or scale. From (10,
    // 2, 5), 9 m along +z onto ground of height 3 gives (0, 1, 9).
    world.y = groundHeight(episode, world.x, world.z);
    return world - start;
}

// Makes an empty child turned towards a point, both given in the parent's space. Height is ignored
// so the child stays upright, and if the two points coincide on the ground its rotation is left
// alone.
SceneObject& spot(SceneObject& parent, const std::string& name, const Vec3& at,
                  const Vec3& facing) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(at);
    const Vec3 toward{facing.x - at.x, 0.f, facing.z - at.z};
    if (glm::length(toward) > 0.01f)
        made.transform().setLocalRotation(engine::lookRotation(toward));
    return made;
}

SceneObject& apple(SceneObject& parent, const std::string& name, const Vec3& at) {
    return render::addPiece(parent, name, render::MeshKind::Sphere, {at, {}, Vec3(0.45f)},
                            render::Material::solid(render::rgb(220, 40, 50)));
}

// Each kick shakes the tree a little.
void shakeOnKick(kicktree& activity, SceneObject& tree) {
    // The callback keeps a handle, not the reference, because the event can fire after the tree is
    // gone; the handle then tests false and nothing happens.
    const auto treeHandle = tree.handle();
    activity.m_MyEvent.subscribe(tree.handle(), [treeHandle] {
        if (!treeHandle) return;
        SceneObject& shaken = *treeHandle;
        engine::tween::Tweens::install(shaken.engine())
            .rotateLocal(shaken, engine::fromEulerDegrees({6.f, 0.f, 4.f}), 0.08f)
            .loops(4, engine::tween::LoopType::PingPong);
    });
}

// Builds the blast for the MagicBlast template. Without gravity it does not drop on its way to the
// aim point, and continuous collision keeps a fast ball from passing through a 0.6 m wall between
// two steps.
SceneObject& projectile(SceneObject& root) {
    render::addPiece(root, "Ball", render::MeshKind::Sphere, {{}, {}, Vec3(0.6f)},
                     render::Material::glowing(render::rgb(190, 120, 255), 1.6f));
    auto& body = root.addComponent<engine::RigidBody>();
    body.setUseGravity(false);
    body.setContinuousCollision(true);
    root.addComponent<engine::SphereCollider>().radius = 0.3f;
    root.setTag("DamageProjectile");
    return root;
}

// The walls stand in a row along the walk; the blast breaks them one after the other.
void buildBreakWallsEnding(SceneObject& root, int episode, int act) {
    const Vec3 ahead = onGround(episode, act, 30.f);
    auto& manager = root.addComponent<WallBreakingManager>();
    manager.PlayerPosition =
        spot(root, "PlayerPosition", onGround(episode, act, 1.f), ahead).handle();
    SceneObject* lastWall = nullptr;
    // The walls stand 8, 11 and 14 m along the walk, stored nearest first and inactive at the
    // start; only the one at 14 m ends the act.
    for (int i = 0; i < kWallCount; ++i) {
        SceneObject& wall = spot(root, "Wall" + std::to_string(i),
                                 onGround(episode, act, 8.f + 3.f * static_cast<float>(i)), ahead);
        render::addPiece(wall, "Stones", render::MeshKind::Box,
                         {{0.f, 1.5f, 0.f}, {}, {4.f, 3.f, 0.6f}},
                         render::Material::solid(render::rgb(150, 140, 160)));
        auto& breakable = wall.addComponent<BreakableWall>();
        breakable.endsTheAct = i == kWallCount - 1;
        wall.setActive(false);
        manager.Walls.push_back(wall.handle());
        lastWall = &wall;
    }
    SceneObject& launcher = root.scene().createObject("FireProjectile", &root);
    auto& fire = launcher.addComponent<FireProjectile>();
    SceneObject& spawn =
        spot(root, "SpawnPosition", onGround(episode, act, 2.5f) + Vec3(0.f, 1.4f, 0.f), ahead);
    fire.spawnPosition = spawn.handle();
    // The aim point is a child of the last wall, so a shot from 2.5 m heads through the nearer
    // walls to reach it. This dereferences lastWall, so kWallCount must be at least 1.
    fire.pojectileTarget = spot(*lastWall, "Aim", {0.f, 1.4f, 0.f}, {0.f, 1.4f, 1.f}).handle();
    fire.projectilePrefab = engine::Template("MagicBlast", projectile);
    manager.fireProjectile = engine::handleTo(fire);
}

// A term in the current language, or its English text when the terms are not loaded.
std::string term(const engine::Engine& engine, std::string_view name, std::string_view english) {
    // A missing localization service and a missing term are treated alike, so callers always get
    // text to show.
    const auto* localization = engine::i18n::Localization::of(engine);
    if (!localization || !localization->has(name)) return std::string(english);
    return localization->translate(name);
}

// Common base for the particle effects here: particles fade to clear and shrink to a fifth of
// their size. The -90 degree turn about x points the object's +z axis straight up. Rate, lifetime
// and speed are left to the caller.
engine::ParticleSystem& sparkles(SceneObject& parent, const std::string& name, const Vec3& at,
                                 const Color& color) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(at);
    made.transform().setLocalEulerAngles({-90.f, 0.f, 0.f});
    auto& particles = made.addComponent<engine::ParticleSystem>();
    particles.startColor = color;
    particles.endColorMultiplier = Color(1.f, 1.f, 1.f, 0.f);
    particles.sizeOverLife = {1.f, 0.2f};
    return particles;
}

// The glow the unicorn gathers on its horn while it charges: a bright ball at the horn's tip in
// a swirl of rising sparks.
void buildChargeAura(SceneObject& root) {
    const Vec3 tip{0.f, 0.55f, 0.f};
    render::addPiece(root, "Glow", render::MeshKind::Sphere, {tip, {}, Vec3(0.42f)},
                     render::Material::glowing(kMagicGlow, 1.2f));
    engine::ParticleSystem& swirl = sparkles(root, "Swirl", tip, kMagicGlow);
    swirl.emissionRate = 45.f;
    swirl.shape = engine::EmitterShape::Sphere;
    swirl.shapeRadius = 0.7f;
    swirl.startLifetime = {0.5f, 0.9f};
    swirl.startSpeed = {0.3f, 1.f};
    swirl.startSize = {0.1f, 0.22f};
    swirl.gravityModifier = -0.15f;
}

// The dry spring: a stone basin with a cracked bed and the crystal that lost its light. Its
// magic water, hidden until the spell, is a glowing sheet, the lit crystal and rising sparks;
// the spell makes it splash.
SceneObject& buildSpring(SceneObject& activityObject, const Vec3& at) {
    SceneObject& spring = activityObject.scene().createObject("Spring", &activityObject);
    spring.transform().setLocalPosition(at);
    render::addPiece(spring, "Basin", render::MeshKind::Torus,
                     {{0.f, 0.15f, 0.f}, {}, {5.6f, 2.4f, 5.6f}},
                     render::Material::solid(render::rgb(150, 146, 160)));
    render::addPiece(spring, "DryBed", render::MeshKind::Cylinder,
                     {{0.f, 0.04f, 0.f}, {}, {5.f, 0.08f, 5.f}},
                     render::Material::solid(render::rgb(138, 112, 86)));
    render::addPiece(spring, "Crystal", render::MeshKind::Cone,
                     {{0.f, 1.1f, 0.f}, {}, {0.8f, 2.2f, 0.8f}},
                     render::Material::solid(render::rgb(120, 116, 140)));
    // The magic parts are slightly larger than the dry ones (5.1 against 5 across for the water,
    // 0.95 against 0.8 for the crystal), so switching this one object on covers them without
    // removing anything.
    SceneObject& water = spring.scene().createObject("MagicWater", &spring);
    render::addPiece(water, "Water", render::MeshKind::Cylinder,
                     {{0.f, 0.12f, 0.f}, {}, {5.1f, 0.1f, 5.1f}},
                     render::Material::glowing(kWaterGlow, 0.9f));
    render::addPiece(water, "LitCrystal", render::MeshKind::Cone,
                     {{0.f, 1.15f, 0.f}, {}, {0.95f, 2.4f, 0.95f}},
                     render::Material::glowing(render::rgb(170, 240, 255), 1.8f));
    engine::ParticleSystem& rising = sparkles(water, "Sparkles", {0.f, 0.2f, 0.f}, kWaterGlow);
    rising.emissionRate = 30.f;
    rising.shape = engine::EmitterShape::Sphere;
    rising.shapeRadius = 2.f;
    rising.startLifetime = {1.2f, 2.2f};
    rising.startSpeed = {0.4f, 1.2f};
    rising.startSize = {0.1f, 0.25f};
    rising.gravityModifier = -0.08f;
    engine::ParticleSystem& splash = sparkles(water, "Splash", {0.f, 0.3f, 0.f}, kWaterGlow);
    // This emitter makes nothing by itself: it does not start on its own, does not loop and has a
    // zero rate. Its particles come from the emit(120) call in splashOnCast().
    splash.playOnAwake = false;
    splash.looping = false;
    splash.emissionRate = 0.f;
    splash.coneAngle = 35.f;
    splash.startLifetime = {0.8f, 1.4f};
    splash.startSpeed = {4.f, 8.f};
    splash.startSize = {0.15f, 0.35f};
    splash.gravityModifier = 0.6f;
    water.setActive(false);
    // The caller gets the water, not the spring, because the activity and splashOnCast() work on
    // that part.
    return water;
}

// The spell fills the spring: the water swells up from the bed and splashes.
void splashOnCast(Act3& activity, SceneObject& water) {
    // Flattened to a twentieth of its height, so the tween back to full scale looks like water
    // rising; OutBack overshoots slightly before settling.
    water.transform().setLocalScale({1.f, 0.05f, 1.f});
    const auto waterHandle = water.handle();
    engine::Handle<engine::ParticleSystem> splash;
    // Found by the name buildSpring() gives it, so the two must match; without it the water still
    // swells but nothing splashes.
    if (engine::Transform* burst = water.transform().find("Splash"))
        splash = engine::handleTo(*burst->object().getComponent<engine::ParticleSystem>());
    activity.m_MyEvent.subscribe(water.handle(), [waterHandle, splash] {
        if (!waterHandle) return;
        engine::tween::Tweens::install(waterHandle->engine())
            .scale(*waterHandle, Vec3(1.f), 0.8f)
            .ease(engine::tween::Ease::OutBack);
        if (splash) splash->emit(120);
    });
}

// A camera spot beside and behind the unicorn, looking over it at the spring.
SceneObject& castCamera(SceneObject& parent, const Vec3& standing, const Vec3& springAt) {
    // The two points must differ, or there is no direction to normalize. With the unicorn at (0,
    // 0, 6.2) and the spring at (0, 0, 12), the eye lands at (3.5, 3.4, 1.7) and looks at (0, 0.8,
    // 9.39), just over halfway to the spring.
    const Vec3 toward = springAt - standing;
    const Vec3 across{toward.z, 0.f, -toward.x};
    const Vec3 eye = standing - glm::normalize(toward) * 4.5f + glm::normalize(across) * 3.5f +
                     Vec3(0.f, 3.4f, 0.f);
    const Vec3 lookAt = glm::mix(standing, springAt, 0.55f) + Vec3(0.f, 0.8f, 0.f);
    SceneObject& made = parent.scene().createObject("CutCamPosition", &parent);
    made.transform().setLocalPosition(eye);
    made.transform().setLocalRotation(engine::lookRotation(lookAt - eye));
    return made;
}

}  // namespace

// Returns the dial inactive, so it has to be switched on before it shows. The marks, needle, hub
// and label template share one anchor and offset, which gives them a common centre; move one and
// the others must follow.
SceneObject& buildSpeedometerGauge(SceneObject& parent) {
    ui::Image& dial =
        widgets::image(parent, "speedometer", {{0.5f, 1.f}, {300.f, 170.f}, {0.f, -120.f}},
                       Color(0.05f, 0.05f, 0.1f, 0.8f), "rounded");
    SceneObject& gauge = dial.object();
    dialMarks(gauge);
    SceneObject& needle = widgets::rect(gauge, "needle", {{0.5f, 1.f}, {10.f, 10.f}, {0.f, -20.f}});
    widgets::image(needle, "tip", {{0.5f, 0.5f}, {26.f, 26.f}, {}}, Color(1.f, 1.f, 1.f, 1.f),
                   "circle")
        .raycastTarget = false;
    widgets::image(gauge, "hub", {{0.5f, 1.f}, {22.f, 22.f}, {0.f, -20.f}},
                   Color(0.9f, 0.5f, 0.9f, 1.f), "circle");
    SceneObject& labels =
        widgets::rect(gauge, "speedLabelTemplate", {{0.5f, 1.f}, {40.f, 24.f}, {0.f, -20.f}});
    widgets::text(labels, "speedText", "0", 18.f);
    auto& meter = gauge.addComponent<Speedometer>();
    meter.dialRadius = kDialRadius;
    gauge.setActive(false);
    return gauge;
}

// The activity, trigger, marker and apples belong to an object at the tree, while the standing
// spot hangs from the content, the space onGround() measures in. The wall-breaking ending is only
// registered here, to be built later by name.
void buildKickTreeAct(SceneObject& content, int episode, int act) {
    content.addComponent<ActivityManager>();
    content.engine().templates().add("BreakWallsEnding", [episode, act](SceneObject& root) {
        buildBreakWallsEnding(root, episode, act);
    });
    const Vec3 treeAt = onGround(episode, act, kTreeDistance);
    SceneObject& activityObject = content.scene().createObject("KickTree", &content);
    activityObject.transform().setLocalPosition(treeAt);
    SceneObject& tree =
        render::buildTree(content.scene(), render::TreeKind::Round, 7u, 5.f, &activityObject);
    auto& activity = activityObject.addComponent<kicktree>();
    auto& volume = activityObject.addComponent<engine::BoxCollider>();
    // The box reaches 2.5 m from the tree to each side, so the standing spot 2.4 m away lies
    // within it. As a trigger it reports overlaps without blocking the unicorn.
    volume.size = {5.f, 4.f, 5.f};
    volume.center = {0.f, 2.f, 0.f};
    volume.setTrigger(true);
    activity.TreeAnimator = tree.handle();
    activity.standingPostion =
        spot(content, "StandingPosition", onGround(episode, act, kTreeDistance - kStandOff), treeAt)
            .handle();
    activity.vfx = render::addPiece(activityObject, "TreeMarker", render::MeshKind::Torus,
                                    {{0.f, 0.2f, 0.f}, {}, Vec3(4.f)},
                                    render::Material::glowing(render::rgb(255, 220, 90), 1.4f))
                       .handle();
    // This apple hangs from the tree and shakes with it; applefall belongs to the activity object
    // and does not follow the tree's motion.
    activity.applegone = apple(tree, "applegone", {0.8f, 3.6f, 0.6f}).handle();
    activity.applefall = apple(activityObject, "applefall", {-0.7f, 3.4f, -0.9f}).handle();
    shakeOnKick(activity, tree);
}

void buildTrampolineAct(SceneObject& content, int episode, int act) {
    content.addComponent<ActivityManager>();
    const Vec3 at = onGround(episode, act, kTreeDistance);
    SceneObject& activityObject = content.scene().createObject("Trampoline", &content);
    activityObject.transform().setLocalPosition(at);
    render::addPiece(activityObject, "Mat", render::MeshKind::Cylinder,
                     {{0.f, 0.35f, 0.f}, {}, {3.2f, 0.2f, 3.2f}},
                     render::Material::solid(render::rgb(90, 140, 250)));
    render::addPiece(activityObject, "Frame", render::MeshKind::Torus,
                     {{0.f, 0.4f, 0.f}, {}, Vec3(3.4f)},
                     render::Material::solid(render::rgb(250, 120, 180)));
    auto& activity = activityObject.addComponent<Act5>();
    auto& volume = activityObject.addComponent<engine::BoxCollider>();
    volume.size = {4.f, 3.f, 4.f};
    volume.center = {0.f, 1.5f, 0.f};
    volume.setTrigger(true);
    activity.ActStatement = "Bounced to the sky!";
    activity.repositonSpeed = 0.5f;
    // Half a metre up puts the spot just above the mat, which is centred at 0.35 and 0.2 thick, so
    // its top is at 0.45. Facing a point 30 m along keeps the unicorn looking down the walk.
    activity.standingPostion =
        spot(content, "StandingPosition", at + Vec3(0.f, 0.5f, 0.f), onGround(episode, act, 30.f))
            .handle();
    activity.vfx = render::addPiece(activityObject, "Marker", render::MeshKind::Torus,
                                    {{0.f, 0.2f, 0.f}, {}, Vec3(4.5f)},
                                    render::Material::glowing(render::rgb(255, 220, 90), 1.4f))
                       .handle();
}

// The trigger and marker surround the standing spot rather than the spring, so the activity object
// is placed there, 12 - 5.8 = 6.2 m along the walk. The spring is its child and so takes an offset
// from that spot. The water must be built before splashOnCast(), which looks up its Splash child.
void buildChargeMagicAct(SceneObject& content, int episode, int act) {
    content.addComponent<ActivityManager>();
    const Vec3 springAt = onGround(episode, act, kSpringDistance);
    const Vec3 standing = onGround(episode, act, kSpringDistance - kCastDistance);
    SceneObject& activityObject = content.scene().createObject("ChargeMagic", &content);
    activityObject.transform().setLocalPosition(standing);
    auto& activity = activityObject.addComponent<Act3>();
    auto& volume = activityObject.addComponent<engine::BoxCollider>();
    volume.size = {4.f, 4.f, 4.f};
    volume.center = {0.f, 2.f, 0.f};
    volume.setTrigger(true);
    SceneObject& water = buildSpring(activityObject, springAt - standing);
    activity.MagicWater = water.handle();
    splashOnCast(activity, water);
    activity.standingPostion = spot(content, "StandingPosition", standing, springAt).handle();
    activity.cutCamPosition = castCamera(content, standing, springAt).handle();
    SceneObject& marker = render::addPiece(
        activityObject, "Marker", render::MeshKind::Torus, {{0.f, 0.2f, 0.f}, {}, Vec3(3.6f)},
        render::Material::glowing(render::rgb(255, 220, 90), 1.4f));
    // The act's target: the HUD's waypoint, map mark and guide path lead the unicorn here.
    marker.setTag("EndingPoint");
    activity.vfx = marker.handle();
    activity.chargeAura = engine::Template("ChargeAura", buildChargeAura);
    activity.StartAnimationName = "Win";
    activity.StopAnimationName = "Idle";
    activity.chargeAnimation = "Hit";
    activity.sound = "barfill";
    activity.fillspeed = 0.35f;
    activity.chargespeed = 0.3f;
    activity.StaminaDrainSpeed = 0.12f;
    const engine::Engine& engine = content.engine();
    // These texts are looked up once, while the act is built, so the terms have to be loaded by
    // then or the English text is used.
    activity.ActStatement = term(engine, "ChargeMagicWon", "The spring shines again!");
    activity.tapHint = term(engine, "ChargeMagicHint", "Keep tapping!");
    activity.tapLabel = term(engine, "ChargeMagicButton", "Tap!");
}

}  // namespace starmane::content
