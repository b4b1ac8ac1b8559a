/*
 * Builds a rings act and registers it as an activity kind. Each ring to run through has a green
 * and a red face, one of them active at the start, and an ItemsCollector that holds both faces,
 * the time between changes and a handle to the shared counter. When the act asks for a start
 * light, a larger ring with its own red and green timing, confetti and a running crowd is built
 * before them; it is not one of the counted targets. As the rings refer to the counter, it is
 * built first, and counting starts once all of them are in the list.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "content/customization/DressedUnicorn.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/timeline/Timeline.h"
#include "game/activities/collect/CompleteTracks.h"
#include "game/activities/collect/ItemsCollector.h"
#include "game/activities/journey/CrowdFollow.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/activities/rings/ChangeParticalColor.h"
#include "game/activities/rings/RingFaces.h"
#include "game/activities/rings/RingsAutoplay.h"
#include "game/activities/rings/RingsNames.h"

#include <array>
#include <string>
#include <vector>

// Rings standing in the meadow like arches, one shown at a time: each turns green and red in
// turn, and the unicorn runs through it while it is green.
namespace starmane::content::rings {
namespace {

namespace render = engine::render;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

constexpr float kRingScale = 5.f;     // a ring of 2.5 m about a 0.75 m tube
// Half the ring's width is 2.5, so at this height about 1.05 m of it lies below the ground.
constexpr float kRingCentre = 1.45f;  // sunk into the ground, so its bottom is an arch's
// Twice kRingCentre, so a face box standing on the ground has its middle at the ring's centre.
constexpr float kFaceHeight = 2.9f;
// Far enough out that a unicorn waiting there is clear of the red face's bump zone, which reaches
// 0.7 m from the ring.
constexpr float kSpotDistance = 3.5f;  // the lining-up spots in front of and behind it

struct RingPlace {
    float distance;
    float side;
    bool startsGreen;
};
// The rings are 7 m apart and neighbours start on opposite colours. The length of this table sets
// how many rings must be taken.
constexpr std::array<RingPlace, 5> kRings{{{8.f, 0.f, true},
                                           {15.f, 2.5f, false},
                                           {22.f, -2.5f, true},
                                           {29.f, 2.f, false},
                                           {36.f, -1.f, true}}};

// Used for both the frame and the burst when the ring is taken, so the two match. Episodes without
// a case of their own share the default.
Color frameColor(int episode) {
    switch (episode) {
        case 2:
            return render::rgb(150, 210, 255);
        case 3:
            return render::rgb(190, 150, 255);
        default:
            return render::rgb(255, 200, 80);
    }
}

render::Material faceMaterial(const Color& color) {
    render::Material face = render::Material::glowing(color, 0.8f);
    // Partly see-through, so the way ahead shows behind the face; the alpha goes together with the
    // transparent flag below.
    face.color.a = 0.55f;
    face.transparent = true;
    return face;
}

engine::BoxCollider& box(SceneObject& object, const Vec3& size, bool trigger) {
    auto& volume = object.addComponent<engine::BoxCollider>();
    volume.size = size;
    volume.center = {0.f, size.y / 2.f, 0.f};
    volume.setTrigger(trigger);
    return volume;
}

// The cylinder is turned a quarter about x, so its flat side fills the opening. At 3.4 across it
// fits inside the frame.
SceneObject& faceDisc(SceneObject& face, const Color& color) {
    return render::addPiece(face, "Disc", render::MeshKind::Cylinder,
                            {{0.f, kRingCentre, 0.f}, {90.f, 0.f, 0.f}, {3.4f, 0.06f, 3.4f}},
                            faceMaterial(color));
}

// The trigger is on the face object itself, so it works just while the green face is active. There
// is no solid part, and the unicorn can run through.
void buildGreenFace(SceneObject& ring, ItemsCollector& collector) {
    SceneObject& face = ring.scene().createObject("GreenFace", &ring);
    faceDisc(face, render::rgb(90, 255, 120));
    box(face, {2.4f, kFaceHeight, 0.5f}, true);
    auto& script = face.addComponent<GreenRingScript>();
    script.ring = engine::handleTo(collector);
    script.pickEffect = sparkBurst("RingSparks", render::rgb(120, 255, 150));
    // The collector needs the handle to switch colours, and buildRing uses it to set the first
    // one.
    collector.greenring = face.handle();
}

void buildRedFace(SceneObject& ring, ItemsCollector& collector) {
    SceneObject& face = ring.scene().createObject("RedFace", &ring);
    faceDisc(face, render::rgb(255, 70, 70));
    // The wall gets a child object of its own since the face already carries the trigger. It still
    // goes when the face is switched off, which opens the ring.
    box(face.scene().createObject("Wall", &face), {2.6f, kFaceHeight, 0.2f}, false);
    // 1.4 deep against the wall's 0.2, so the zone sticks out 0.6 m on both sides and the unicorn
    // enters it before the wall stops it.
    box(face, {2.8f, kFaceHeight, 1.4f}, true);  // the bump zone around the wall
    face.addComponent<RedRingScript>().pickEffect =
        sparkBurst("BumpSparks", render::rgb(255, 90, 90));
    collector.Redring = face.handle();
}

SceneObject& buildRing(SceneObject& content, int index, const RingPlace& place,
                       ActivityContext& context, CompleteTracks& counter, float changeTime) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onGround(episode, act, place.distance, place.side);
    SceneObject& ring =
        spot(content, "Ring" + std::to_string(index), at, at + walkDirection(episode, act));
    // 1.45 + 2.5 + 1.2 = 5.15, which is 1.2 m over the top of the ring.
    targetBeacon(ring, kRingCentre + kRingScale * 0.5f + 1.2f);
    render::addPiece(ring, "Frame", render::MeshKind::Torus,
                     {{0.f, kRingCentre, 0.f}, {90.f, 0.f, 0.f}, {kRingScale, 1.2f, kRingScale}},
                     render::Material::glowing(frameColor(episode), 0.35f));
    auto& collector = ring.addComponent<ItemsCollector>();
    collector.SelectItem = items::Rings;
    collector.CT = engine::handleTo<TargetCounter>(counter);
    collector.RingColorChangeTime = changeTime;
    collector.pickEffect = sparkBurst("RingTaken", frameColor(episode));
    buildGreenFace(ring, collector);
    buildRedFace(ring, collector);
    // Both faces must exist by now, because their handles are followed here. The opposite values
    // leave exactly one face active.
    collector.greenring->setActive(place.startsGreen);
    collector.Redring->setActive(!place.startsGreen);
    lineUpSpots(ring, kSpotDistance);
    return ring;
}

// Where the start ring of red light, green light stands, and its confetti for the green.
constexpr float kStartRing = 2.5f;

SceneObject& buildConfetti(SceneObject& ring) {
    engine::ParticleSystem& confetti =
        sparkles(ring, "Confetti", {0.f, kRingCentre + 2.f, 0.f}, render::rgb(120, 255, 150));
    confetti.emissionRate = 40.f;
    confetti.startSpeed = {2.f, 4.f};
    confetti.coneAngle = 50.f;
    confetti.gravityModifier = 0.4f;
    // Starts switched off; the activation track in buildStartRing shows it during the green.
    confetti.object().setActive(false);
    return confetti.object();
}

// Friends racing beside the rings: they run while the start ring is green and freeze on red.
constexpr std::array<float, 5> kCrowdPath{8.f, 16.f, 24.f, 32.f, 40.f};
// The rings' centres stay within 2.5 m of the middle, so the friends' path runs outside them.
constexpr float kCrowdSide = 6.f;

CrowdFollow& buildCrowd(SceneObject& content, const ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onGround(episode, act, kStartRing, kCrowdSide);
    SceneObject& crowd = spot(content, "Crowd", at, at + walkDirection(episode, act));
    // A wedge: one friend in front, two behind and to the sides. They are children of the crowd,
    // so the single agent moves them together and they keep this shape.
    const std::array<Vec3, 3> places{Vec3(0.f), Vec3(-1.3f, 0.f, -1.3f), Vec3(1.3f, 0.f, -1.3f)};
    const std::array<Color, 3> coats{render::rgb(255, 214, 232), render::rgb(200, 226, 255),
                                     render::rgb(255, 240, 196)};
    for (std::size_t k = 0; k < places.size(); ++k) {
        SceneObject& runner = crowd.scene().createObject("Friend" + std::to_string(k), &crowd);
        runner.transform().setLocalPosition(places[k]);
        render::UnicornLook look;
        look.coat = coats[k];
        SceneObject& model = customization::buildComputerUnicornModel(crowd.scene(), look, &runner);
        model.transform().setLocalScale(Vec3(0.65f));
        runner.addComponent<engine::Animator>().controller = unicornMoves(model.name());
    }
    auto& agent = crowd.addComponent<engine::NavMeshAgent>();
    agent.radius = 1.f;
    agent.acceleration = 20.f;
    // Placed under content and not under the crowd, or the points would move along with the
    // runners following them.
    SceneObject& path = content.scene().createObject("CrowdPath", &content);
    path.transform().setLocalPosition(at);
    // The points are children of the path, which already stands at this position, so it is
    // subtracted; otherwise it would count twice. On level ground the first point, at 8 m, ends up
    // 8 - 2.5 = 5.5 m from the path's origin.
    for (std::size_t k = 0; k < kCrowdPath.size(); ++k)
        spot(path, "Point" + std::to_string(k),
             onGround(episode, act, kCrowdPath[k], kCrowdSide) - at, {});
    auto& follow = crowd.addComponent<CrowdFollow>();
    follow.agent = engine::handleTo(agent);
    follow.parentPath = path.handle();
    follow.speed = 5.f;
    follow.staytime = 0.2f;
    follow.pointDistance = 1.5f;
    // Off with the green, not before.
    follow.starttime = static_cast<float>(ChangeParticalColor::RedSeconds);
    follow.NotBool = true;
    return follow;
}

// The start: a ring red for 2 s, green for 5 s (the confetti flying, the crowd running), red
// again, then gone. Its red face holds the unicorn back until it turns green.
void buildStartRing(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onGround(episode, act, kStartRing);
    SceneObject& ring = spot(content, "StartRing", at, at + walkDirection(episode, act));
    // The frame is 6.5 wide against 5 for the other rings, and white, to set it apart from those
    // that count.
    render::addPiece(
        ring, "Frame", render::MeshKind::Torus,
        {{0.f, kRingCentre, 0.f}, {90.f, 0.f, 0.f}, {kRingScale * 1.3f, 1.4f, kRingScale * 1.3f}},
        render::Material::glowing(render::rgb(255, 255, 255), 0.5f));
    auto& light = ring.addComponent<ChangeParticalColor>();
    SceneObject& green = ring.scene().createObject("GreenFace", &ring);
    faceDisc(green, render::rgb(90, 255, 120));
    SceneObject& red = ring.scene().createObject("RedFace", &ring);
    faceDisc(red, render::rgb(255, 70, 70));
    // Solid, without the bump trigger of the other red faces: it holds the unicorn back but sets
    // off no sparks.
    box(red, {3.4f, kFaceHeight, 0.3f}, false);
    light.greenring = green.handle();
    light.Redring = red.handle();
    auto& show = ring.addComponent<engine::TimelinePlayer>();
    auto& confetti = show.addTrack<engine::ActivationTrack>();
    confetti.target = buildConfetti(ring).handle();
    // Times here count from the start of the timeline, not of the act, so the light has to play it
    // when the green begins.
    confetti.spans = {{0.f, static_cast<float>(ChangeParticalColor::GreenSeconds)}};
    // Leaves the confetti hidden after the timeline ends, instead of in whatever state it was last
    // in.
    confetti.postPlayback = engine::PostPlayback::Inactive;
    light.timeline = engine::handleTo(show);
    // Stored as a plain Component, so the light's list is not tied to CrowdFollow.
    light.crowd.push_back(engine::handleTo<engine::Component>(buildCrowd(content, context)));
}

void buildRingsAct(SceneObject& content, ActivityContext& context) {
    const float changeTime = context.act.parameters.number("RingColorChangeTime", 2.5f);
    // Compared as text: "true" builds the start ring, while "True", "1" or a missing value leaves
    // it out.
    if (context.act.parameters.text("startLight", "false") == "true")
        buildStartRing(content, context);
    CompleteTracks& counter = buildCounter(content, context.term(rings_names::Won));
    std::vector<engine::Handle<SceneObject>> targets;
    for (std::size_t i = 0; i < kRings.size(); ++i) {
        // The one changeTime goes to all the rings, so those that start on opposite colours have
        // equally long phases.
        targets.push_back(
            buildRing(content, static_cast<int>(i), kRings[i], context, counter, changeTime)
                .handle());
    }
    startCounting(counter, std::move(targets), context, rings_names::Hint);
}

}  // namespace

// Both listed parameters are read in buildRingsAct; the names must match there and here.
void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add({.name = std::string(rings_names::Kind),
                                        .build = buildRingsAct,
                                        .hudParts = {},
                                        .parameters = {"RingColorChangeTime", "startLight"},
                                        .names = rings_names::declare(),
                                        .strategy = autoplay::ringsAutoplay});
}

}  // namespace starmane::content::rings
