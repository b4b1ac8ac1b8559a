/*
 * Sets up a spring, a place to stand before it and the Act3 component the act runs on, and
 * registers the act as a kind. Positions are worked out in the content's space; the spring and the
 * marker then hang under the activity object, which stands where the unicorn casts. The water is
 * built complete but hidden, and splashOnCast flattens it and subscribes to the activity's event,
 * which makes it swell and splash. Tuning numbers come from the act's parameters, and texts are
 * looked up through the context.
 */
#include "content/activities/ActivityPlacement.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/tween/Tweens.h"
#include "game/activities/charge_magic/Act3.h"
#include "game/activities/charge_magic/ChargeMagicNames.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/gauge/GaugeAutoplay.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"

#include <string>

// Charging magic on the tap gauge, which fills the dry spring with magic water.
namespace starmane::content::charge_magic {
namespace {

namespace render = engine::render;
namespace names = charge_magic_names;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

constexpr float kSpringDistance = 12.f;
// Measured back from the spring: the unicorn stands 12 - 5.8 = 6.2 metres along the walk.
constexpr float kCastDistance = 5.8f;
// What an act may set: how fast the bar fills, how long a tap pushes, how fast stamina drains.
constexpr std::string_view kFillSpeed = "fillspeed";
constexpr std::string_view kChargeSpeed = "chargespeed";
constexpr std::string_view kStaminaDrainSpeed = "StaminaDrainSpeed";

const Color kMagicGlow = render::rgb(200, 120, 255);
const Color kWaterGlow = render::rgb(90, 220, 255);

// The glow the unicorn gathers on its horn while it charges: a bright ball at the horn's tip in
// a swirl of rising sparks.
void buildChargeAura(SceneObject& root) {
    const Vec3 tip{0.f, 0.55f, 0.f};
    render::addPiece(root, "Glow", render::MeshKind::Sphere, {tip, {}, Vec3(0.42f)},
                     render::Material::glowing(kMagicGlow, 1.2f));
    engine::ParticleSystem& swirl = sparkles(root, "Swirl", tip, kMagicGlow);
    swirl.emissionRate = 45.f;
    // Sparks are born all round the tip instead of in one upward jet; the negative gravity below
    // is what carries them up.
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
    // Everything the spell brings hangs under one object, so a single switch shows it all over the
    // dry pieces. The lit crystal is a little larger than the dry one (0.95 against 0.8 wide, 2.4
    // against 2.2 tall), so it covers it.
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
    // It neither starts by itself nor loops, and has no steady rate, so its particles come from
    // the emit call in splashOnCast.
    splash.playOnAwake = false;
    splash.looping = false;
    splash.emissionRate = 0.f;
    splash.coneAngle = 35.f;
    splash.startLifetime = {0.8f, 1.4f};
    splash.startSpeed = {4.f, 8.f};
    splash.startSize = {0.15f, 0.35f};
    splash.gravityModifier = 0.6f;
    water.setActive(false);
    return water;
}

// The spell fills the spring: the water swells up from the bed and splashes.
void splashOnCast(Act3& activity, SceneObject& water) {
    // Flattened to a twentieth of its height while still hidden, so that the tween has something
    // to grow from.
    water.transform().setLocalScale({1.f, 0.05f, 1.f});
    const auto waterHandle = water.handle();
    engine::Handle<engine::ParticleSystem> splash;
    // The name must match the one given in buildSpring. Without such a child the handle stays
    // empty and the spell just swells the water.
    if (engine::Transform* burst = water.transform().find("Splash"))
        splash = engine::handleTo(*burst->object().getComponent<engine::ParticleSystem>());
    // The callback runs after this function has returned, so it captures handles, not references,
    // and tests them first: once the water is gone it does nothing.
    activity.m_MyEvent.subscribe(water.handle(), [waterHandle, splash] {
        if (!waterHandle) return;
        // OutBack overshoots its target a little before settling, so the water wells up past its
        // full level and then sinks back to it.
        engine::tween::Tweens::install(waterHandle->engine())
            .scale(*waterHandle, Vec3(1.f), 0.8f)
            .ease(engine::tween::Ease::OutBack);
        if (splash) splash->emit(120);
    });
}

// A camera spot beside and behind the unicorn, looking over it at the spring.
SceneObject& castCamera(SceneObject& parent, const Vec3& standing, const Vec3& springAt) {
    const Vec3 toward = springAt - standing;
    // `toward` turned a quarter on the flat. With the spring 5.8 ahead on +Z this is (5.8, 0, 0),
    // and the eye ends up 3.5 to the +X side, 3.4 up and 4.5 behind the unicorn. The two places
    // must differ, or there is no direction to normalize.
    const Vec3 across{toward.z, 0.f, -toward.x};
    const Vec3 eye = standing - glm::normalize(toward) * 4.5f + glm::normalize(across) * 3.5f +
                     Vec3(0.f, 3.4f, 0.f);
    // Aims 55 percent of the way from the unicorn to the spring, about 3.2 metres ahead of it, to
    // take in both.
    const Vec3 lookAt = glm::mix(standing, springAt, 0.55f) + Vec3(0.f, 0.8f, 0.f);
    SceneObject& made = parent.scene().createObject("CutCamPosition", &parent);
    made.transform().setLocalPosition(eye);
    made.transform().setLocalRotation(engine::lookRotation(lookAt - eye));
    return made;
}

void buildChargeMagicAct(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const ActParameters& settings = context.act.parameters;
    content.addComponent<ActivityManager>();
    const Vec3 springAt = onGround(episode, act, kSpringDistance);
    const Vec3 standing = onGround(episode, act, kSpringDistance - kCastDistance);
    SceneObject& activityObject = content.scene().createObject("ChargeMagic", &content);
    activityObject.transform().setLocalPosition(standing);
    auto& activity = activityObject.addComponent<Act3>();
    arrivalVolume(activityObject, {4.f, 4.f, 4.f});
    // The spring is a child of the activity object, so its place is given as an offset from it.
    // That object has been moved but not turned, so the plain difference of the two content
    // positions is right.
    SceneObject& water = buildSpring(activityObject, springAt - standing);
    activity.MagicWater = water.handle();
    splashOnCast(activity, water);
    activity.standingPostion = spot(content, "StandingPosition", standing, springAt).handle();
    // The context gets the same handle as the activity, so both mean one spot.
    context.walkUpSpot = activity.standingPostion;
    activity.cutCamPosition = castCamera(content, standing, springAt).handle();
    SceneObject& marker = groundMarker(activityObject, 3.6f);
    // The act's target: the HUD's waypoint, map mark and guide path lead the unicorn here.
    marker.setTag("EndingPoint");
    activity.vfx = marker.handle();
    activity.chargeAura = engine::Template("ChargeAura", buildChargeAura);
    activity.StartAnimationName = names::Cast.name;
    activity.StopAnimationName = names::Rest.name;
    activity.chargeAnimation = names::Charge.name;
    activity.sound = names::CastSound.name;
    // The second argument is the value used when the act sets none.
    activity.fillspeed = settings.number(kFillSpeed, 0.35f);
    activity.chargespeed = settings.number(kChargeSpeed, 0.3f);
    activity.StaminaDrainSpeed = settings.number(kStaminaDrainSpeed, 0.12f);
    activity.ActStatement = context.term(names::Won);
    activity.tapHint = context.term(names::Hint);
    activity.tapLabel = context.term(names::Button);
}

}  // namespace

void registerKind(engine::Engine& engine) {
    // The parameters listed are the same constants the builder reads its settings by; a new
    // setting has to be added in both places.
    ActivityKinds::install(engine).add(
        {.name = std::string(names::Kind),
         .build = buildChargeMagicAct,
         .hudParts = {},
         .parameters = {std::string(kFillSpeed), std::string(kChargeSpeed),
                        std::string(kStaminaDrainSpeed)},
         .names = names::declare(),
         .strategy = autoplay::gaugeAutoplay});
}

}  // namespace starmane::content::charge_magic
