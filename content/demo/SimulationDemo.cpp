/*
 * Builds a playable scene on generated hills: a unicorn the player moves, a foal that follows it
 * over the navmesh, a fountain and timeline-driven cameras. The terrain data comes first, since
 * everything placed on the ground reads its height from there. The player and fountain come before
 * the cameras, which keep handles to them. At run time the foal's follower turns agent speed into
 * animation and path corners into a guide line, while one looping timeline switches shots and cues
 * the fountain by operation name. A separate timeline fades the picture in.
 */
#include "content/demo/SimulationDemo.h"

#include "content/scenes/SceneList.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Operations.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ScreenFade.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/character/CharacterController.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/models/Scenery.h"
#include "engine/render/models/Unicorn.h"
#include "engine/terrain/Terrain.h"
#include "engine/timeline/Timeline.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace starmane::content {
namespace {

using engine::AnimatedProperty;
using engine::ConditionMode;
using engine::Vec2;
using engine::Vec3;
using engine::render::rgb;

constexpr float fieldSize = 120.f;
// Shared by the unicorn and the foal, so that the follow camera's obstacle mask can leave both
// out.
constexpr int characterLayer = 8;

// The start stays flat at height 3 up to 6 m out. The rolling part adds at most 2.3 either way and
// the rim at most 7, so heights lie between 0.7 and 12.3 and fit the terrain's range of 0 to 16.
float hillHeight(float x, float z) {
    const float rolling =
        1.5f * std::sin(x * 0.08f) * std::cos(z * 0.07f) + 0.8f * std::sin((x + z) * 0.15f);
    // Flat round the start, rising into hills towards the edges.
    const float open = glm::smoothstep(6.f, 22.f, glm::length(Vec2(x, z)));
    const float rim = glm::smoothstep(35.f, 58.f, glm::length(Vec2(x, z)));
    return 3.f + rolling * open + 7.f * rim;
}

std::shared_ptr<engine::TerrainData> makeHills() {
    constexpr int resolution = 97;
    auto data = std::make_shared<engine::TerrainData>(resolution, Vec3(fieldSize, 16.f, fieldSize));
    data->layers = {{"Grass", rgb(112, 180, 84), {2.f, 2.f}},
                    {"Clover", rgb(94, 160, 76), {2.f, 2.f}},
                    {"Rock", rgb(150, 146, 132), {2.f, 2.f}}};
    for (int iz = 0; iz < resolution; ++iz) {
        for (int ix = 0; ix < resolution; ++ix) {
            // Converts a grid index, counted from the corner, into the centred world coordinates
            // that hillHeight works in.
            const float x = static_cast<float>(ix) * data->spacingX() - fieldSize * 0.5f;
            const float z = static_cast<float>(iz) * data->spacingZ() - fieldSize * 0.5f;
            const float height = hillHeight(x, z);
            data->setNormalizedHeight(ix, iz, height / data->size().y);
            const bool clover = std::sin(x * 0.3f) * std::cos(z * 0.25f) > 0.4f;
            // Rock is tested before clover. Rolling ground alone reaches at most 5.3, so heights
            // above 8 occur only where the rim lifts the land.
            data->setLayer(ix, iz, height > 8.f ? 2 : clover ? 1 : 0);
        }
    }
    data->treePrototypes = {{"Pine", {}, 7.f, 1.7f, 0.25f, rgb(108, 76, 50), rgb(40, 112, 70)},
                            {"Oak", {}, 6.f, 2.4f, 0.35f, rgb(96, 70, 46), rgb(70, 138, 64)}};
    // A forest on the hillsides, scattered by a fixed pattern.
    for (int i = 0; i < 90; ++i) {
        const float angle = static_cast<float>(i) * 2.399963f;
        // Gives whole distances from 30 to 53, inside the field's half size of 60. For i = 1, 29 %
        // 24 is 5, so the tree stands 35 m out; for i = 2 it is 40 m.
        const float distance = 30.f + static_cast<float>((i * 29) % 24);
        engine::TreeInstance tree;
        tree.prototype = i % 2;
        // Tree instances use terrain coordinates, hence the added half size, and heightAt reads
        // the grid filled above.
        tree.position = {std::cos(angle) * distance + fieldSize * 0.5f, 0.f,
                         std::sin(angle) * distance + fieldSize * 0.5f};
        tree.position.y = data->heightAt(tree.position.x, tree.position.z);
        tree.heightScale = tree.widthScale = 0.8f + static_cast<float>((i * 13) % 7) * 0.07f;
        tree.rotation = static_cast<float>((i * 53) % 360);
        data->trees.push_back(tree);
    }
    return data;
}

// Takes world x and z and shifts them by 60 for the lookup, matching the terrain object's place at
// (-60, 0, -60). The result is a world position.
Vec3 onGround(const engine::TerrainData& hills, float x, float z) {
    return {x, hills.heightAt(x + fieldSize * 0.5f, z + fieldSize * 0.5f), z};
}

// The model's legs, with the way each swings in a stride (diagonal pairs together) and how it
// tucks in a jump.
struct Leg {
    // The path names a part below the animated object, so it has to match the model's hierarchy.
    const char* path;
    // A sign of 1 or -1 that flips the swing: front left and back right start at -28 degrees, the
    // other two at 28.
    float stride;
    // The turn about x in degrees at the height of the tuck; front and back legs fold in opposite
    // directions.
    float tuck;
};
constexpr std::array<Leg, 4> legs{{{"Legs/LegFrontLeft", 1.f, -45.f},
                                   {"Legs/LegFrontRight", -1.f, -45.f},
                                   {"Legs/LegBackLeft", -1.f, 35.f},
                                   {"Legs/LegBackRight", 1.f, 35.f}}};

// Walk, idle and jump clips for the unicorn model's legs, neck, tail and wings.
std::shared_ptr<const engine::AnimatorController> unicornMoves() {
    auto walk = std::make_shared<engine::AnimationClip>("Walk", 1.f, true);
    for (const Leg& leg : legs) {
        walk->swing(leg.path, AnimatedProperty::Rotation, Vec3(-28.f * leg.stride, 0.f, 0.f),
                    Vec3(28.f * leg.stride, 0.f, 0.f));
    }
    walk->swing("Body/Neck", AnimatedProperty::Rotation, Vec3(26.f, 0.f, 0.f),
                Vec3(34.f, 0.f, 0.f));
    walk->swing("Body/Tail", AnimatedProperty::Rotation, Vec3(-140.f, -12.f, 0.f),
                Vec3(-140.f, 12.f, 0.f));

    auto idle = std::make_shared<engine::AnimationClip>("Idle", 3.f, true);
    // Keying the legs at zero gives Idle a leg pose of its own, so blending in from Walk or Jump
    // brings them back to standing.
    for (const Leg& leg : legs) idle->key(leg.path, AnimatedProperty::Rotation, 0.f, Vec3(0.f));
    idle->swing("Body/Neck", AnimatedProperty::Rotation, Vec3(30.f, 0.f, 0.f),
                Vec3(36.f, 0.f, 0.f));
    idle->swing("Body/Tail", AnimatedProperty::Rotation, Vec3(-140.f, -6.f, 0.f),
                Vec3(-136.f, 6.f, 0.f));

    auto jump = std::make_shared<engine::AnimationClip>("Jump", 0.6f, false);
    for (const Leg& leg : legs) {
        jump->key(leg.path, AnimatedProperty::Rotation, 0.f, Vec3(0.f));
        // The legs have no later key, so the clip itself does not straighten them; the blend into
        // Idle does. The wings, in contrast, return to their first pose at 0.6.
        jump->key(leg.path, AnimatedProperty::Rotation, 0.25f, Vec3(leg.tuck, 0.f, 0.f));
    }
    // The sign mirrors one wing pose for both sides: the raised turn about z is -70 degrees on the
    // left and 70 on the right.
    for (const auto& [wing, side] :
         {std::pair{"Body/Wings/WingLeft", -1.f}, {"Body/Wings/WingRight", 1.f}}) {
        jump->key(wing, AnimatedProperty::Rotation, 0.f, Vec3(0.f, side * 25.f, side * 28.f));
        jump->key(wing, AnimatedProperty::Rotation, 0.2f, Vec3(0.f, side * 25.f, side * 70.f));
        jump->key(wing, AnimatedProperty::Rotation, 0.6f, Vec3(0.f, side * 25.f, side * 28.f));
    }

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addParameter("speed", engine::ParameterType::Float);
    // Starts as true because the foal's follower never sets it. Otherwise a character without a
    // grounded update could not meet the condition for leaving Jump.
    controller->addParameter("grounded", engine::ParameterType::Bool, 1.f);
    controller->addParameter("jump", engine::ParameterType::Trigger);
    // Walking starts above 0.5 but stops only below 0.3. A speed of 0.4 keeps whichever state is
    // current, so small changes do not make the two flicker.
    controller->addState("Idle", idle)
        .transition({"Walk", {{"speed", ConditionMode::Greater, 0.5f}}, false, 1.f, 0.2f});
    auto& walking = controller->addState("Walk", walk);
    walking.speedParameter = "speed";
    // At the foal's top speed of 5 the playback rate is 5 * 0.25 = 1.25 cycles a second.
    walking.speed = 0.25f;  // one stride cycle per 4 m
    walking.transition({"Idle", {{"speed", ConditionMode::Less, 0.3f}}, false, 1.f, 0.25f});
    controller->addState("Jump", jump)
        .transition({"Idle", {{"grounded", ConditionMode::If}}, true, 1.f, 0.15f});
    // The jump can start from any state, so Idle and Walk need no transition of their own to it.
    controller->anyState.push_back({"Jump", {{"jump", ConditionMode::If}}, false, 1.f, 0.05f});
    return controller;
}

// Keeps the foal a few steps behind whoever it follows, over the navmesh, and draws the path
// it is taking as a guide line.
class FollowOnNavMesh : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> leader;
    engine::Handle<engine::LineRenderer> guide;
    float replanSeconds = 0.25f;

    // Animation and guide line are refreshed each frame, but the destination only once the timer
    // runs out. The timer starts at 0, so the first frame with an agent and a living leader plans
    // at once. If the leader is gone, no new destination is set.
    void frame() override {
        auto* agent = object().getComponent<engine::NavMeshAgent>();
        auto* animator = object().getComponent<engine::Animator>();
        if (animator && agent) animator->setFloat("speed", glm::length(agent->velocity()));
        if (auto* line = guide.get(); line && agent) {
            auto corners = agent->pathCorners();
            // Lifts the line off the ground so that the terrain does not cover it.
            for (Vec3& corner : corners) corner.y += 0.15f;
            line->setPositions(std::move(corners));
        }
        untilReplan_ -= engine().time().delta();
        const engine::SceneObject* target = leader.get();
        if (!agent || !target || untilReplan_ > 0.f) return;
        // Restarts from the full interval instead of adding to the remainder, so the gap is at
        // least 0.25 seconds, about 15 frames at 60 a second.
        untilReplan_ = replanSeconds;
        agent->setDestination(target->transform().position());
    }

  private:
    float untilReplan_ = 0.f;
};

// Counts the fountain's drops that land on the unicorn, and bursts on the timeline's cue.
class FountainCounter : public engine::Component, public engine::OperationReceiver {
  public:
    void created() override {
        // The name has to match the mark on the camera timeline. It is bound before the early
        // return below, and the particle system is looked up again on each call.
        bindOperation("Burst", [this] {
            if (auto* spray = object().getComponent<engine::ParticleSystem>()) spray->emit(80);
        });
        auto* spray = object().getComponent<engine::ParticleSystem>();
        if (!spray) return;
        spray->particleHit.subscribe(handle(), [this](engine::SceneObject& other) {
            // The tag is tested first, so hits on other objects do not advance the count. A
            // remainder of 1 logs drops 1, 26, 51 and so on, which reports the first splash
            // without flooding the log.
            if (other.compareTag("Player") && ++drops_ % 25 == 1) {
                engine::log::info("The unicorn got splashed ({} drops so far)", drops_);
            }
        });
    }

  private:
    int drops_ = 0;
};

engine::SceneObject& buildPlayer(engine::Scene& scene, const engine::TerrainData& hills) {
    auto& unicorn = engine::render::buildUnicorn(scene);
    // FountainCounter recognises the unicorn by this tag.
    unicorn.setTag("Player");
    unicorn.setLayer(characterLayer);
    // Starting 0.1 above the ground keeps the character from beginning inside the terrain's
    // surface.
    unicorn.transform().setPosition(onGround(hills, 0.f, 0.f) + Vec3(0.f, 0.1f, 0.f));
    auto& controller = unicorn.addComponent<engine::CharacterController>();
    controller.radius = 0.55f;
    controller.height = 2.1f;
    controller.stepOffset = 0.4f;
    auto& character = unicorn.addComponent<engine::ThirdPersonCharacter>();
    character.jumpHeight = 1.8f;
    unicorn.addComponent<engine::Animator>().controller = unicornMoves();

    auto* model = unicorn.getComponent<engine::render::UnicornModel>();
    auto& sparkles = scene.createObject("Sparkles", model->part(engine::render::UnicornPart::Horn));
    sparkles.transform().setLocalPosition({0.f, 0.5f, 0.f});
    sparkles.transform().setLocalEulerAngles({-90.f, 0.f, 0.f});
    auto& glitter = sparkles.addComponent<engine::ParticleSystem>();
    glitter.emissionRate = 12.f;
    glitter.coneAngle = 35.f;
    glitter.startLifetime = {0.8f, 1.4f};
    glitter.startSpeed = {0.5f, 1.2f};
    glitter.startSize = {0.08f, 0.15f};
    glitter.startColor = rgb(255, 220, 120);
    glitter.endColorMultiplier = {1.f, 0.6f, 1.f, 0.f};
    return unicorn;
}

// Needs the finished player, whose handle the follower keeps. The agent stops 3 m short of its
// destination, which is the leader's own position, and so the foal trails behind instead of
// running into it.
void buildFoal(engine::Scene& scene, const engine::TerrainData& hills,
               engine::SceneObject& leader) {
    engine::render::UnicornLook look;
    look.coat = rgb(255, 232, 200);
    look.mane = rgb(120, 180, 255);
    look.wingsVisible = false;
    auto& foal = engine::render::buildUnicorn(scene, look);
    foal.setName("Foal");
    foal.setLayer(characterLayer);
    foal.transform().setPosition(onGround(hills, -16.f, 8.f));
    foal.transform().setLocalScale(Vec3(0.6f));
    auto& agent = foal.addComponent<engine::NavMeshAgent>();
    agent.speed = 5.f;
    agent.acceleration = 12.f;
    agent.angularSpeed = 360.f;
    agent.stoppingDistance = 3.f;
    agent.radius = 0.4f;
    foal.addComponent<engine::Animator>().controller = unicornMoves();
    auto& follower = foal.addComponent<FollowOnNavMesh>();
    follower.leader = leader.handle();
    // The guide has its own object because the path corners are world positions, while the foal
    // moves and is scaled to 0.6.
    auto& line = scene.createObject("FoalPath").addComponent<engine::LineRenderer>();
    line.startWidth = 0.2f;
    line.endWidth = 0.08f;
    line.startColor = rgb(255, 240, 150, 200);
    line.endColor = rgb(255, 160, 220, 60);
    follower.guide = engine::handleTo(line);
}

void buildWoods(engine::Scene& scene, const engine::TerrainData& hills) {
    std::uint32_t seed = 7;
    for (int i = 0; i < 14; ++i) {
        const float angle = static_cast<float>(i) * 2.1f;
        // Distances run from 9 to 21 m, so the trunks leave the start clear. For i = 1, 17 % 13 is
        // 4, which gives 13 m.
        const float distance = 9.f + static_cast<float>((i * 17) % 13);
        const float x = std::cos(angle) * distance;
        const float z = std::sin(angle) * distance;
        // The remainder cycles through the values 0, 1 and 2, so the enum needs a kind for each.
        const auto kind = static_cast<engine::render::TreeKind>(i % 3);
        auto& tree = engine::render::buildTree(scene, kind, seed++, 4.5f);
        tree.transform().setPosition(onGround(hills, x, z));
        auto& trunk = tree.addComponent<engine::CapsuleCollider>();
        trunk.radius = 0.45f;
        trunk.height = 4.5f;
        // Half the height of 4.5, which puts the capsule's lower end at the foot of the tree.
        trunk.center = {0.f, 2.25f, 0.f};
        // The collider blocks moving bodies, while this marks the trunk as an obstacle for the
        // navmesh, so the foal's path leads round it.
        tree.addComponent<engine::NavMeshSource>().walkable = false;
    }
    for (int i = 0; i < 4; ++i) {
        // Puts the four rocks in a row at x = -14, -5, 4 and 13.
        const float x = -14.f + 9.f * static_cast<float>(i);
        auto& rock =
            engine::render::buildRock(scene, seed++, 1.2f + 0.3f * static_cast<float>(i % 2));
        rock.transform().setPosition(onGround(hills, x, 14.f));
        rock.addComponent<engine::BoxCollider>().size = {1.6f, 1.4f, 1.6f};
        rock.addComponent<engine::NavMeshSource>().walkable = false;
    }
}

engine::SceneObject& buildFountain(engine::Scene& scene, const engine::TerrainData& hills) {
    auto& fountain = scene.createObject("Fountain");
    fountain.transform().setPosition(onGround(hills, 5.f, 4.f) + Vec3(0.f, 0.2f, 0.f));
    // Turns the emitter's forward direction upwards, so the drops rise and fall back under full
    // gravity.
    fountain.transform().setEulerAngles({-90.f, 0.f, 0.f});
    auto& spray = fountain.addComponent<engine::ParticleSystem>();
    spray.emissionRate = 40.f;
    spray.coneAngle = 12.f;
    spray.startSpeed = {6.f, 8.f};
    spray.startLifetime = {1.5f, 2.2f};
    spray.startSize = {0.12f, 0.2f};
    spray.startColor = rgb(150, 210, 255, 220);
    spray.endColorMultiplier = {1.f, 1.f, 1.f, 0.2f};
    spray.sizeOverLife = {1.f, 1.6f};
    spray.gravityModifier = 1.f;
    // The splash count depends on particles hitting objects.
    spray.collides = true;
    // Added after the particle system, which its created() looks for; without one it does not
    // subscribe to hits.
    fountain.addComponent<FountainCounter>();
    return fountain;
}

engine::VirtualCamera& addShot(engine::Scene& scene, const std::string& name, int priority,
                               engine::SceneObject& subject) {
    auto& object = scene.createObject(name);
    auto& shot = object.addComponent<engine::VirtualCamera>();
    shot.priority = priority;
    shot.lookAt = subject.handle();
    return shot;
}

void buildCameras(engine::Scene& scene, engine::SceneObject& player,
                  engine::SceneObject& fountain) {
    auto& main = scene.createObject("Main Camera");
    main.setTag("MainCamera");
    main.addComponent<engine::render::Camera>().farClip = 300.f;
    main.addComponent<engine::CameraBrain>().blendSeconds = 1.2f;
    // The layer starts opaque, so the scene is not seen before the opening timeline begins to
    // clear it.
    auto& fade = main.addComponent<engine::ScreenFade>();
    fade.setAlpha(1.f);

    auto& follow = addShot(scene, "FollowCamera", 10, player);
    follow.follow = player.handle();
    follow.followOffset = {0.f, 3.f, -7.f};
    follow.lookAtOffset = {0.f, 1.4f, 0.f};
    follow.positionDamping = 0.15f;
    follow.rotationDamping = 0.05f;
    follow.avoidObstacles = true;
    // Each layer except the characters' counts as an obstacle, so the unicorn being followed does
    // not push its own camera closer.
    follow.obstacleMask = ~engine::layerBit(characterLayer);
    follow.orbitFromInput = true;

    auto& overview = addShot(scene, "OverviewCamera", 20, player);
    overview.object().transform().setPosition({-24.f, 20.f, -24.f});
    overview.fieldOfView = 50.f;
    // With priority 20 against 10 this shot wins whenever it is active, so it starts switched off
    // and the activation track alone decides when it shows.
    overview.object().setActive(false);

    // Cuts to the overview for the opening and again every lap; the fountain bursts on cue.
    auto& director = scene.createObject("CameraDirector").addComponent<engine::TimelinePlayer>();
    director.wrap = engine::TimelineWrap::Loop;
    director.duration = 24.f;
    director.playOnAwake = true;
    auto& cuts = director.addTrack<engine::ActivationTrack>();
    cuts.target = overview.object().handle();
    // In each 24-second lap the overview holds seconds 0 to 4 and 14 to 18, and the follow camera
    // has the rest.
    cuts.spans = {{0.f, 4.f}, {14.f, 18.f}};
    auto& cues = director.addTrack<engine::SignalTrack>();
    // The burst comes as the first overview span ends, while the picture starts its 1.2-second
    // blend to the follow camera. It repeats each lap, next at second 28.
    cues.marks = {{4.f, "Burst", fountain.handle()}};

    // The fade has its own player because the director loops and would darken the screen again on
    // each lap.
    auto& opening = scene.createObject("OpeningFade").addComponent<engine::TimelinePlayer>();
    opening.playOnAwake = true;
    auto& dim = opening.addTrack<engine::ValueTrack>();
    dim.keys = {{0.f, 1.f}, {1.5f, 0.f}};
    // The handle is resolved on each call, so the track does nothing once the fade layer is gone.
    dim.apply = [fadeLayer = engine::handleTo(fade)](float alpha) {
        if (auto* layer = fadeLayer.get()) layer->setAlpha(alpha);
    };
}

void buildSimulationDemo(engine::Scene& scene) {
    auto hills = makeHills();
    auto& field = scene.createObject("Hills");
    // Moves the terrain's corner by half its size so that its middle lies at the world origin;
    // onGround relies on this offset.
    field.transform().setPosition({-fieldSize * 0.5f, 0.f, -fieldSize * 0.5f});
    field.addComponent<engine::Terrain>().data = hills;
    field.addComponent<engine::TerrainCollider>();

    auto& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({50.f, -30.f, 0.f});
    sun.addComponent<engine::render::DirectionalLight>().shadowDistance = 50.f;
    auto& air = scene.createObject("Atmosphere").addComponent<engine::render::Atmosphere>();
    air.fogStart = 40.f;
    air.fogEnd = 150.f;

    buildWoods(scene, *hills);
    auto& fountain = buildFountain(scene, *hills);
    auto& player = buildPlayer(scene, *hills);
    buildFoal(scene, *hills, player);
    buildCameras(scene, player, fountain);
}

}  // namespace

void registerSimulationDemo(engine::Engine& engine) {
    engine.scenes().registerScene("SimulationDemo", buildIndexOf("SimulationDemo"),
                                  buildSimulationDemo);
}

}  // namespace starmane::content
