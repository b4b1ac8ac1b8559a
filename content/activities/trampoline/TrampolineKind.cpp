/*
 * Builds a trampoline under a stair of clouds, with a HUD bar for bounce height, and registers
 * both as an activity kind. buildTrampolineAct puts an Act5 on the trampoline object and gives it
 * a standing place, a ground marker and a mat that springs on m_MyEvent. buildBounceMeter does not
 * look the trampoline up: it works out the mat's height again from kDistance and
 * kTrampolineMatHeight. World and meter therefore agree only while both use the same constants.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/trampoline/TrampolineModel.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/gauge/GaugeAutoplay.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/activities/trampoline/Act5.h"
#include "game/activities/trampoline/BounceMeter.h"
#include "game/activities/trampoline/TrampolineNames.h"

#include <cmath>
#include <string>

// The trampoline: swing-timed kicks bounce the unicorn up toward the clouds.
namespace starmane::content::trampoline {
namespace {

namespace render = engine::render;
namespace widgets = engine::ui::widgets;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

constexpr float kDistance = 9.f;
// The highest cloud hangs as high as the best bounce reaches.
constexpr float kCloudHeight = 7.f;

// Each bounce pushes the mat down a little and lets it spring back.
void springOnKick(Act5& activity, SceneObject& bed) {
    // The handler keeps a handle and tests it, so an event that arrives after the bed is gone is
    // ignored.
    const auto bedHandle = bed.handle();
    activity.m_MyEvent.subscribe(bed.handle(), [bedHandle] {
        if (!bedHandle) return;
        // Two ping-pong loops of 0.1 seconds make one press and one return, 0.2 in all. An odd
        // number of loops would leave the mat squashed at 0.8 of its height.
        engine::tween::Tweens::install(bedHandle->engine())
            .scale(*bedHandle, Vec3(1.06f, 0.8f, 1.06f), 0.1f)
            .loops(2, engine::tween::LoopType::PingPong);
    });
}

// Clouds in a rising stair above the trampoline, the highest as high as the best bounce.
void buildClouds(SceneObject& parent) {
    const Color white = render::rgb(250, 252, 255);
    for (int i = 0; i < 3; ++i) {
        // The factors 0.5, 0.75 and 1 put the clouds at 3.5, 5.25 and 7, so the last one hangs at
        // kCloudHeight. They are local to the trampoline and start from its origin on the ground.
        const float height = kCloudHeight * (0.5f + 0.25f * static_cast<float>(i));
        SceneObject& cloud = parent.scene().createObject("Cloud" + std::to_string(i), &parent);
        cloud.transform().setLocalPosition({(i - 1) * 2.2f, height, 2.5f});
        for (int puff = 0; puff < 3; ++puff) {
            // The puffs sit at -0.7, 0 and 0.7. The middle one is larger and 0.25 higher, which
            // rounds the top of the cloud.
            render::addPiece(cloud, "Puff" + std::to_string(puff), render::MeshKind::Sphere,
                             {{(puff - 1) * 0.7f, puff == 1 ? 0.25f : 0.f, 0.f},
                              {},
                              Vec3(puff == 1 ? 1.3f : 1.f)},
                             render::Material::glowing(white, 0.35f));
        }
    }
}

void buildTrampolineAct(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    content.addComponent<ActivityManager>();
    const Vec3 at = onGround(episode, act, kDistance);
    SceneObject& activityObject = content.scene().createObject("Trampoline", &content);
    activityObject.transform().setLocalPosition(at);
    SceneObject& bed = buildTrampoline(activityObject);
    buildClouds(activityObject);
    auto& activity = activityObject.addComponent<Act5>();
    arrivalVolume(activityObject, {4.f, 3.f, 4.f});
    activity.ActStatement = context.term(trampoline_names::Won);
    activity.repositonSpeed = 0.5f;
    // This spot is a child of content and not of the trampoline, so the trampoline's own position
    // has to be added to the mat height. It faces the ground 30 metres along the walk.
    activity.standingPostion =
        spot(content, "StandingPosition", at + Vec3(0.f, kTrampolineMatHeight, 0.f),
             onGround(episode, act, 30.f))
            .handle();
    // The walk up ends at the same place where the bouncing starts, on the mat.
    context.walkUpSpot = activity.standingPostion;
    activity.vfx = groundMarker(activityObject, 4.5f).handle();
    springOnKick(activity, bed);
}

// A tall bar beside the dial: the unicorn's height now, and a star at the best bounce.
void buildBounceMeter(SceneObject& part, ActivityContext& context) {
    namespace ui = engine::ui;
    part.addComponent<ui::RectTransform>().anchorAt({1.f, 0.5f}, {70.f, 320.f}, {-70.f, 0.f});
    widgets::image(part, "Track", {{0.5f, 0.5f}, {36.f, 300.f}, {}},
                   Color(0.05f, 0.05f, 0.1f, 0.7f), "rounded");
    // Both fills share one shape and start empty. At 292 they are a little shorter than the 300
    // track, which leaves a rim at the ends.
    auto makeFill = [&part](const char* name, Color color, float width) {
        ui::Image& fill =
            widgets::image(part, name, {{0.5f, 0.5f}, {width, 292.f}, {}}, color, "rounded");
        fill.fillMethod = ui::FillMethod::Vertical;
        fill.setFillAmount(0.f);
        fill.raycastTarget = false;
        return engine::handleTo(fill);
    };
    auto& meter = part.addComponent<BounceMeter>();
    // At 30 wide against 22, the best mark stays visible on both sides of the current height where
    // the two overlap.
    meter.best = makeFill("Best", Color(1.f, 0.9f, 0.5f, 0.5f), 30.f);
    meter.fill = makeFill("Height", Color(0.5f, 0.85f, 1.f, 1.f), 22.f);
    widgets::image(part, "Cloud", {{0.5f, 0.f}, {64.f, 40.f}, {0.f, -10.f}},
                   Color(1.f, 1.f, 1.f, 1.f), "circle")
        .raycastTarget = false;
    meter.context = engine::handleTo(context);
    // Adds up to a world height: the act object's own y, the ground's y at the trampoline within
    // the act, and the mat above that ground. With 2 for the act and 0.5 for the ground, the mat
    // lies at 2.5 + kTrampolineMatHeight. Moving the trampoline means changing kDistance, not just
    // its position in the builder.
    meter.matHeight = context.object().transform().position().y +
                      onGround(context.act.episode, context.act.act, kDistance).y +
                      kTrampolineMatHeight;
    // The same constant places the top cloud, so the bar's scale and the scene change together.
    meter.cloudHeight = kCloudHeight;
}

}  // namespace

void registerKind(engine::Engine& engine) {
    // The strategy is the one from the gauge activities, whose ActivityManager the world builder
    // also adds to the content.
    ActivityKinds::install(engine).add(
        {.name = std::string(trampoline_names::Kind),
         .build = buildTrampolineAct,
         .hudParts = {{std::string(trampoline_names::HeightMeter), buildBounceMeter, true}},
         .parameters = {},
         .names = trampoline_names::declare(),
         .strategy = autoplay::gaugeAutoplay});
}

}  // namespace starmane::content::trampoline
