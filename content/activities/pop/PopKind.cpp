/*
 * Builds a popping act from the spot tables below and registers it as an activity kind. The act's
 * "items" parameter picks balloons or snowmen, and the matching builder runs once per table entry.
 * Each builder hangs the visible pieces on a "Body" child and puts the touch trigger and the
 * ItemsCollector on the parent, so the body can vanish while the target itself stays. The counter
 * comes first because the targets store a handle to it, and counting starts last, once the list of
 * targets is full.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "game/activities/collect/CompleteTracks.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/collect/SceneHelpers.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/activities/pop/PopAutoplay.h"
#include "game/activities/pop/PopNames.h"
#include "game/level/Level.h"

#include <array>
#include <string>
#include <vector>

// Popping: balloons bob just above the unicorn's head, or snowmen block the road; the unicorn
// walks up to each in turn and tosses its muzzle (the HUD's Pop button) to pop it.
namespace starmane::content::pop {
namespace {

namespace render = engine::render;
namespace names = pop_names;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// Out of reach of a walking unicorn's muzzle, within reach of its toss.
constexpr float kBalloonLow = 3.2f;
// The bob covers 0.2 m: with the 0.45 radius, the touch sphere's underside moves between 2.75 and
// 2.95.
constexpr float kBalloonHigh = 3.4f;
constexpr float kBalloonRadius = 0.45f;
// Goes into PingPong's speed, with a small extra by balloon index.
constexpr float kBobSeconds = 1.6f;
// A snowman's head, where the muzzle meets it.
constexpr float kSnowmanHead = 2.45f;

// The first number grows by 5 from spot to spot and the second changes sign, so the walk zigzags.
// The length of this table is the number of balloons to pop.
constexpr std::array<WalkSpot, 6> kBalloons{
    {{7.f, 2.f}, {12.f, -3.f}, {17.f, 3.f}, {22.f, -2.f}, {27.f, 3.f}, {32.f, -1.f}}};
constexpr std::array<WalkSpot, 5> kSnowmen{
    {{8.f, 0.f}, {14.f, 2.5f}, {20.f, -2.5f}, {26.f, 2.f}, {32.f, -1.f}}};
const std::array<Color, 6> kBalloonColors{render::rgb(255, 90, 120),  render::rgb(255, 190, 60),
                                          render::rgb(120, 200, 255), render::rgb(160, 110, 255),
                                          render::rgb(110, 220, 140), render::rgb(255, 140, 210)};

// A trigger reports overlaps without blocking, so anything that must stop the unicorn needs a
// separate solid collider. The centre is relative to the object.
engine::SphereCollider& touchVolume(SceneObject& object, float radius, const Vec3& centre) {
    auto& volume = object.addComponent<engine::SphereCollider>();
    volume.radius = radius;
    volume.center = centre;
    volume.setTrigger(true);
    return volume;
}

// Handles the part common to both kinds of target. The counter is stored as its TargetCounter
// base, and the caller still has to set the body to hide and the burst to play.
ItemsCollector& popTarget(SceneObject& object, items what, CompleteTracks& counter) {
    auto& target = object.addComponent<ItemsCollector>();
    target.SelectItem = what;
    target.CT = engine::handleTo<TargetCounter>(counter);
    return target;
}

// A balloon on its string, bobbing: the body goes at the pop.
SceneObject& buildBalloon(SceneObject& content, const ActivityContext& context, int index,
                          CompleteTracks& counter) {
    // Array indexing has no bounds check, so index must stay below kBalloons.size(); buildPopAct's
    // loop keeps to that.
    const WalkSpot& place = kBalloons[static_cast<std::size_t>(index)];
    const std::string number = std::to_string(index);
    SceneObject& balloon = onWalk(content, context, "Balloon" + number, place, kBalloonLow);
    targetBeacon(balloon, 1.4f);
    SceneObject& body = balloon.scene().createObject("Body", &balloon);
    const Color color = kBalloonColors[static_cast<std::size_t>(index) % kBalloonColors.size()];
    // The scale comes to 0.855 by 0.99 by 0.855, slightly taller than wide. The knot below sits at
    // -0.495, half of that height, right at the bottom of the skin.
    render::addPiece(
        body, "Skin", render::MeshKind::Sphere,
        {{}, {}, {kBalloonRadius * 1.9f, kBalloonRadius * 2.2f, kBalloonRadius * 1.9f}},
        render::Material::glowing(color, 0.25f));
    render::addPiece(body, "Knot", render::MeshKind::Cone,
                     {{0.f, -kBalloonRadius * 1.1f, 0.f}, {180.f, 0.f, 0.f}, Vec3(0.14f)},
                     render::Material::solid(color));
    // The centre is at -1.35 and the length is 1.8, so the string's top end meets the balloon at
    // -0.45 and the rest hangs down to -2.25.
    render::addPiece(body, "String", render::MeshKind::Cylinder,
                     {{0.f, -kBalloonRadius - 0.9f, 0.f}, {}, {0.02f, 1.8f, 0.02f}},
                     render::Material::solid(render::rgb(250, 250, 250)));
    // Sits on the balloon, not the body, so it rides along with the bob and does not depend on the
    // body being shown.
    touchVolume(balloon, kBalloonRadius, {});
    ItemsCollector& target = popTarget(balloon, items::PopBaloon, counter);
    target.snowMan = body.handle();  // what hides at the pop
    target.Vfx = sparkBurst("BalloonBurst", color);
    auto& bob = balloon.addComponent<PingPong>();
    // The two end points are placed under content, not under the balloon; as its children they
    // would move with it and the bob would have no fixed ends.
    bob.PointA = onWalk(content, context, "BalloonLow" + number, place, kBalloonLow).handle();
    bob.PointB = onWalk(content, context, "BalloonHigh" + number, place, kBalloonHigh).handle();
    // Gives 1.6, 1.8 and 2.0 in turn, then 1.6 again for the fourth balloon, so neighbours do not
    // bob in step.
    bob.speed = kBobSeconds + 0.2f * static_cast<float>(index % 3);
    return balloon;
}

// Three snowballs, a carrot, coal eyes and a hat: solid, so the unicorn has to knock it down.
SceneObject& buildSnowman(SceneObject& content, const ActivityContext& context, int index,
                          CompleteTracks& counter) {
    SceneObject& snowman = onWalk(content, context, "Snowman" + std::to_string(index),
                                  kSnowmen[static_cast<std::size_t>(index)]);
    // Clears the hat, whose top is at 2.45 + 0.45 + 0.2 = 3.1.
    targetBeacon(snowman, 3.8f);
    SceneObject& body = snowman.scene().createObject("Body", &snowman);
    const render::Material snow = render::Material::solid(render::rgb(250, 252, 255));
    render::addPiece(body, "Base", render::MeshKind::Sphere, {{0.f, 0.7f, 0.f}, {}, Vec3(1.5f)},
                     snow);
    // The balls overlap so that no gap shows: the base ends at 1.45, the middle runs from 1.2 to
    // 2.3 and the head starts at 2.05.
    render::addPiece(body, "Middle", render::MeshKind::Sphere, {{0.f, 1.75f, 0.f}, {}, Vec3(1.1f)},
                     snow);
    render::addPiece(body, "Head", render::MeshKind::Sphere,
                     {{0.f, kSnowmanHead, 0.f}, {}, Vec3(0.8f)}, snow);
    // Laid flat along -z, the side the eyes are on too; together they decide which way the snowman
    // looks.
    render::addPiece(body, "Carrot", render::MeshKind::Cone,
                     {{0.f, kSnowmanHead, -0.5f}, {-90.f, 0.f, 0.f}, {0.14f, 0.4f, 0.14f}},
                     render::Material::solid(render::rgb(255, 140, 40)));
    for (const float x : {-0.15f, 0.15f}) {
        render::addPiece(body, "Eye", render::MeshKind::Sphere,
                         {{x, kSnowmanHead + 0.12f, -0.35f}, {}, Vec3(0.09f)},
                         render::Material::solid(render::rgb(30, 30, 40)));
    }
    render::addPiece(body, "Hat", render::MeshKind::Cylinder,
                     {{0.f, kSnowmanHead + 0.45f, 0.f}, {}, {0.5f, 0.4f, 0.5f}},
                     render::Material::solid(render::rgb(40, 40, 60)));
    // The blocking capsule belongs to the body, so hiding the body at the pop also clears the
    // road. It spans 0 to 2.2 and leaves most of the head above it.
    auto& solid = body.addComponent<engine::CapsuleCollider>();
    solid.radius = 0.75f;
    solid.height = 2.2f;
    solid.center = {0.f, 1.1f, 0.f};
    // The trigger reaches from 1.9 to 3.0 around the head, so a touch has to come at head height.
    touchVolume(snowman, 0.55f, {0.f, kSnowmanHead, 0.f});
    ItemsCollector& target = popTarget(snowman, items::SnowMan, counter);
    target.snowMan = body.handle();
    target.Vfx = sparkBurst("SnowBurst", render::rgb(245, 250, 255));
    return snowman;
}

// Snowmen, or balloons (also for a value the act table should not hold, said in the log).
bool popsSnowmen(const ActivityContext& context) {
    // The match is exact, including the single "l" in "PopBaloon". "Snowman", for example, is
    // logged and then gives balloons, while a missing parameter gives balloons without a log line.
    const std::string what = context.act.parameters.text("items", "PopBaloon");
    if (what != "SnowMan" && what != "PopBaloon")
        engine::log::error("act ({}, {}): pop \"items\" is \"{}\", not PopBaloon or SnowMan",
                           context.act.episode, context.act.act, what);
    return what == "SnowMan";
}

void buildPopAct(SceneObject& content, ActivityContext& context) {
    const bool snowmen = popsSnowmen(context);
    // The HUD's pop button works in this act.
    if (Level* level = context.level()) level->canPop = true;
    // Built ahead of the targets, which keep a handle to it.
    CompleteTracks& counter =
        buildCounter(content, context.term(snowmen ? names::SnowmenWon : names::BalloonsWon));
    std::vector<engine::Handle<SceneObject>> targets;
    const int count = static_cast<int>(snowmen ? kSnowmen.size() : kBalloons.size());
    for (int i = 0; i < count; ++i) {
        SceneObject& made = snowmen ? buildSnowman(content, context, i, counter)
                                    : buildBalloon(content, context, i, counter);
        targets.push_back(made.handle());
    }
    // The list is moved away here, so it must not be used after this call.
    startCounting(counter, std::move(targets), context, names::Hint);
}

}  // namespace

// "items" is listed because popsSnowmen reads it; a new parameter read by the builder belongs in
// this list as well.
void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add({.name = std::string(names::Kind),
                                        .build = buildPopAct,
                                        .hudParts = {},
                                        .parameters = {"items"},
                                        .names = names::declare(),
                                        .strategy = autoplay::popAutoplay});
}

}  // namespace starmane::content::pop
