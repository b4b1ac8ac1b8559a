/*
 * Registers an activity kind whose builder lays out the pond, the sheep, the throwing spot and the
 * swim ring along the walk, then links them through handles. It works back from the goal, because
 * each step of play needs a handle to a later one: the ring to pick up refers to the throwing
 * spot, and the throwing spot refers to the sheep. The throwing spot and the sheep share one
 * launcher. The same ring model dresses the ring on the ground, the one thrown and the one the
 * sheep ends up wearing.
 */
#include "content/activities/ActivityPlacement.h"
#include "content/activities/collect/CollectDressing.h"
#include "content/activities/throwing/ThrowDressing.h"
#include "content/activities/water/WaterDressing.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/models/Pieces.h"
#include "engine/tween/Tweens.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/activities/throwing/BallLauncher.h"
#include "game/activities/throwing/SaveSheep.h"
#include "game/activities/throwing/ThrowNames.h"
#include "game/activities/throwing/sheepsaved.h"
#include "game/activities/water/tubepick.h"

#include <string>

// The sheep rescue: a sheep is stuck on a rock in a deep pond. A swim ring lies on the way; the
// unicorn puts it on, walks to the shore and throws it over the water onto the sheep.
namespace starmane::content::sheep_rescue {
namespace {

namespace render = engine::render;
namespace names = throw_names;
using engine::SceneObject;
using engine::Vec3;

// Distances along the walk and to its side, as onGround takes them. The pond and the shore share
// kPond, so the throw goes straight sideways over 8 - 1 = 7 units; changing either side distance
// changes the length of the throw.
constexpr float kRing = 6.f;
constexpr float kPond = 18.f;
constexpr float kPondSide = 8.f;
constexpr float kShoreSide = 1.f;
// Across the walk and along it.
const engine::Vec2 kPondSize{8.f, 10.f};
// The sheep's middle above the water.
constexpr float kSheepHeight = 0.9f;
constexpr float kPeak = 4.f;

const render::Material kRingPaint = render::Material::solid(render::rgb(255, 120, 90));

void ringPieces(SceneObject& ring) {
    render::addPiece(ring, "Tube", render::MeshKind::Torus, {{}, {}, {1.f, 1.4f, 1.f}}, kRingPaint);
    // Four white bands a quarter turn apart. The pitch of 90 lays each cylinder flat and the yaw,
    // the same angle in degrees and negated, turns it along the tube: band 1 sits at (0, 0, 0.4)
    // and points along X.
    for (int band = 0; band < 4; ++band) {
        const float around = 1.5707963f * static_cast<float>(band);
        render::addPiece(ring, "Band" + std::to_string(band), render::MeshKind::Cylinder,
                         {{std::cos(around) * 0.4f, 0.f, std::sin(around) * 0.4f},
                          {90.f, -57.29578f * around, 0.f},
                          {0.2f, 0.06f, 0.2f}},
                         render::Material::solid(render::rgb(250, 250, 250)));
    }
}

// The ring the unicorn throws, made where it wears its own: light, round, on the thrown layer.
engine::Template thrownRing() {
    return engine::Template("ThrownRing", [](SceneObject& ring) {
        ring.setTag(std::string(names::TubeTag));
        ring.setLayer(kThrownLayer);
        // The look is a child so that its scale leaves the collider's 0.35 radius alone. It needs
        // the thrown layer set for itself as well as the root.
        SceneObject& look = ring.scene().createObject("Look", &ring);
        look.setLayer(kThrownLayer);
        look.transform().setLocalScale({1.7f, 1.5f, 1.7f});
        ringPieces(look);
        auto& body = ring.addComponent<engine::RigidBody>();
        body.setMass(0.4f);
        // A kinematic body ignores gravity and forces, so the ring stays where it is put until the
        // flag is cleared.
        body.setKinematic(true);
        // Sweeps the light, quick ring between physics steps, so it does not skip through a
        // collider.
        body.setContinuousCollision(true);
        ring.addComponent<engine::SphereCollider>().radius = 0.35f;
    });
}

// Only the look is enlarged; the beacon and the arrival volume go on the unscaled ring, so their
// sizes hold as written. The caller adds its pickup component to the returned object.
SceneObject& buildRingToTake(SceneObject& content, const Vec3& at) {
    SceneObject& ring = content.scene().createObject("SwimRing", &content);
    ring.transform().setLocalPosition(at + Vec3(0.f, 0.15f, 0.f));
    SceneObject& look = ring.scene().createObject("Look", &ring);
    look.transform().setLocalScale(Vec3(1.4f));
    ringPieces(look);
    targetBeacon(ring, 1.8f);
    arrivalVolume(ring, {1.8f, 2.f, 1.8f});
    return ring;
}

// A woolly sheep on a rock, with a bubble calling for help over it.
SceneObject& buildSheep(SceneObject& pond) {
    const render::Material wool = render::Material::solid(render::rgb(248, 246, 240));
    // The rock hangs from the pond and not from the sheep, so turning the sheep to the shore
    // leaves it still.
    render::addPiece(pond, "Rock", render::MeshKind::Sphere,
                     {{0.f, 0.f, 0.f}, {}, {2.2f, 0.9f, 2.f}},
                     render::Material::solid(render::rgb(130, 125, 120)));
    SceneObject& sheep = pond.scene().createObject("Sheep", &pond);
    sheep.transform().setLocalPosition({0.f, kSheepHeight, 0.f});
    for (int puff = 0; puff < 5; ++puff) {
        // Puffs run from -0.4 to 0.4 along the body in steps of 0.2, far less than their 0.65
        // size, so they merge into one fleece. Odd ones shift sideways and up to make it lumpy.
        const float along = -0.4f + 0.2f * static_cast<float>(puff);
        render::addPiece(
            sheep, "Wool" + std::to_string(puff), render::MeshKind::Sphere,
            {{puff % 2 ? 0.12f : -0.12f, puff % 2 ? 0.1f : 0.f, along}, {}, Vec3(0.65f)}, wool);
    }
    // The head at +Z makes that the sheep's front, which the lookAt in buildSheepRescue counts on.
    render::addPiece(sheep, "Head", render::MeshKind::Sphere,
                     {{0.f, 0.2f, 0.62f}, {}, {0.34f, 0.38f, 0.42f}},
                     render::Material::solid(render::rgb(70, 60, 60)));
    for (const float side : {-1.f, 1.f}) {
        render::addPiece(sheep, side < 0.f ? "EarLeft" : "EarRight", render::MeshKind::Sphere,
                         {{side * 0.2f, 0.3f, 0.58f}, {}, {0.2f, 0.08f, 0.1f}},
                         render::Material::solid(render::rgb(70, 60, 60)));
    }
    return sheep;
}

SceneObject& helpBubble(SceneObject& sheep) {
    SceneObject& bubble = sheep.scene().createObject("Help", &sheep);
    bubble.transform().setLocalPosition({0.f, 1.4f, 0.f});
    render::addPiece(bubble, "Bubble", render::MeshKind::Sphere, {{}, {}, Vec3(0.7f)},
                     render::Material::solid(render::rgb(255, 255, 255)));
    // The mark and the dot sit at z 0.36, just past half the bubble's 0.7, so they show on the
    // side the sheep faces.
    render::addPiece(bubble, "Mark", render::MeshKind::Capsule,
                     {{0.f, 0.08f, 0.36f}, {}, {0.08f, 0.12f, 0.04f}},
                     render::Material::glowing(render::rgb(240, 60, 60), 1.f));
    render::addPiece(bubble, "Dot", render::MeshKind::Sphere,
                     {{0.f, -0.18f, 0.36f}, {}, Vec3(0.08f)},
                     render::Material::glowing(render::rgb(240, 60, 60), 1.f));
    // The bob runs from 1.4 to 1.7 in the sheep's own space, so it keeps its place over the sheep
    // whichever way that turns.
    engine::tween::Tweens::install(sheep.engine())
        .moveLocal(bubble, Vec3(0.f, 1.7f, 0.f), 0.5f)
        .loops(0, engine::tween::LoopType::PingPong);
    return bubble;
}

void buildSheepRescue(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    BallLauncher& launcher = buildLauncher(content, kPeak);

    const Vec3 pondAt = onGround(episode, act, kPond, kPondSide);
    SceneObject& pond = deepWater(content, pondAt, kPondSize);
    // Turned with the walk, so that the pond's 8 lies across it and its 10 along it.
    pond.transform().setLocalRotation(engine::lookRotation(walkDirection(episode, act)));
    SceneObject& sheep = buildSheep(pond);
    const Vec3 shore = onGround(episode, act, kPond, kShoreSide);
    // The shore point is local to the content while lookAt takes a world point, hence the
    // conversion.
    sheep.transform().lookAt(content.transform().transformPoint(shore));

    auto& rescue = sheep.addComponent<sheepsaved>();
    auto& reach = sheep.addComponent<engine::BoxCollider>();
    reach.size = {1.8f, 1.6f, 1.8f};
    // A trigger reports the ring's touch without pushing it back, and it sits on the same object
    // as the rescue component.
    reach.setTrigger(true);
    rescue.ballLauncher = engine::handleTo(launcher);
    rescue.Rescue = helpBubble(sheep).handle();
    SceneObject& worn = sheep.scene().createObject("SheepTube", &sheep);
    worn.transform().setLocalPosition({0.f, -0.1f, 0.f});
    worn.transform().setLocalScale({1.15f, 1.2f, 1.4f});
    ringPieces(worn);
    // Built ahead and kept hidden; the rescue component holds its handle.
    worn.setActive(false);
    rescue.SheepTube = worn.handle();
    rescue.ActStatement = context.term(names::SheepRescueWon);

    SceneObject& throwing = throwingSpot(content, shore, pondAt);
    auto& saver = throwing.addComponent<SaveSheep>();
    saver.TargetSheep = sheep.handle();
    saver.LifeguardPrefeb = thrownRing();
    saver.ballLauncher = engine::handleTo(launcher);

    SceneObject& ring = buildRingToTake(content, onGround(episode, act, kRing));
    // The field called Sheep is given the throwing spot, not the sheep itself.
    ring.addComponent<tubepick>().Sheep = throwing.handle();

    // The act begins only once every object stands and every handle is set.
    context.begin();
    context.showHint(context.term(names::SheepRescueHint));
}

}  // namespace

void registerKind(engine::Engine& engine) {
    // The hint and win names declared here are the ones the builder looks up through context.term,
    // so the two places must change together.
    ActivityKinds::install(engine).add(
        throwKind(names::SheepRescue, buildSheepRescue,
                  names::declare(std::string(names::SheepRescue), names::SheepRescueHint,
                                 names::SheepRescueWon)));
}

}  // namespace starmane::content::sheep_rescue
