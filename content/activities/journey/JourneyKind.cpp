#include "content/activities/ActivityPlacement.h"
#include "content/activities/chase/ChaseDressing.h"
#include "content/activities/collect/CollectDressing.h"
#include "content/activities/walk/WalkDestination.h"
#include "content/activities/water/WaterDressing.h"
#include "content/customization/DressedUnicorn.h"
#include "content/unicorn/UnicornMoves.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "game/activities/journey/CrowdFollow.h"
#include "game/activities/journey/FriendShip.h"
#include "game/activities/journey/JourneyAutoplay.h"
#include "game/activities/journey/JourneyGuide.h"
#include "game/activities/journey/JourneyNames.h"
#include "game/activities/journey/RunFriend.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/level/OnReachComplete.h"

#include <array>
#include <string>

// A journey with a friend: a friend (or a little herd) leads the way along the trail to the
// act's destination, past deep water, with a moment of friendship on the way. Arriving brings
// the glowing hooves.
namespace starmane::content::journey {
namespace {

namespace render = engine::render;
namespace names = journey_names;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// What an act may set: who leads, "friend" or "crowd".
constexpr std::string_view kGuide = "guide";

// Metres along the trail from the act's start.
constexpr float kGuideStart = 5.f;
constexpr float kHome = 34.f;
constexpr float kFriendship = 16.f;
constexpr float kPond = 24.f;
constexpr float kPondSide = 8.f;
const std::array<float, 5> kHerdPath{10.f, 16.f, 22.f, 28.f, 31.f};
// Metres behind the guide where the unicorn keeps up.
constexpr float kFollowBehind = 3.f;

// The friend of each world: a snow pony, a crystal foal, a forest foal.
render::UnicornLook guideLook(int episode) {
    switch (episode) {
        case 2:
            return friendLook(render::rgb(240, 246, 255), render::rgb(150, 200, 255));
        case 3:
            return friendLook(render::rgb(200, 180, 255), render::rgb(120, 240, 255));
        default:
            return friendLook(render::rgb(222, 184, 140), render::rgb(140, 96, 60));
    }
}

SceneObject& friendModel(SceneObject& parent, const render::UnicornLook& look, float scale) {
    SceneObject& model = customization::buildComputerUnicornModel(parent.scene(), look, &parent);
    model.transform().setLocalScale(Vec3(scale));
    return model;
}

void followSpot(SceneObject& guide) {
    SceneObject& behind = guide.scene().createObject("FollowSpot", &guide);
    behind.transform().setLocalPosition({0.f, 0.f, -kFollowBehind});
    guide.addComponent<JourneyGuide>().followSpot = behind.handle();
}

// One friend who walks ahead to its home beside the destination.
void buildFriend(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onTrail(episode, act, kGuideStart);
    SceneObject& guide = spot(content, "Friend", at, onTrail(episode, act, kGuideStart + 2.f));
    const SceneObject& model = friendModel(guide, guideLook(episode), 0.8f);
    auto& animator = guide.addComponent<engine::Animator>();
    animator.controller = unicornMoves(model.name());
    SceneObject& home = spot(content, "FriendHome", onTrail(episode, act, kHome - 2.f, 2.5f), at);
    auto& walk = guide.addComponent<RunFriend>();
    walk.parent = guide.handle();
    walk.Destination = home.handle();
    walk.animator = engine::handleTo(animator);
    followSpot(guide);
}

// Three foals walking together on one agent, pausing at each point for the unicorn.
void buildHerd(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onTrail(episode, act, kGuideStart);
    SceneObject& herd = spot(content, "Herd", at, onTrail(episode, act, kGuideStart + 2.f));
    const std::array<Vec3, 3> places{Vec3(0.f, 0.f, 0.f), Vec3(-1.2f, 0.f, -1.4f),
                                     Vec3(1.2f, 0.f, -1.2f)};
    for (std::size_t k = 0; k < places.size(); ++k) {
        SceneObject& foal = herd.scene().createObject("Foal" + std::to_string(k), &herd);
        foal.transform().setLocalPosition(places[k]);
        render::UnicornLook look = guideLook(episode);
        look.mane = k == 1 ? render::rgb(250, 110, 160) : look.mane;
        const SceneObject& model = friendModel(foal, look, k == 0 ? 0.75f : 0.55f);
        foal.addComponent<engine::Animator>().controller = unicornMoves(model.name());
    }
    auto& agent = herd.addComponent<engine::NavMeshAgent>();
    agent.radius = 1.f;
    agent.acceleration = 20.f;
    SceneObject& path = content.scene().createObject("HerdPath", &content);
    path.transform().setLocalPosition(at);
    for (std::size_t k = 0; k < kHerdPath.size(); ++k) {
        spot(path, "Point" + std::to_string(k), onTrail(episode, act, kHerdPath[k]) - at, {});
    }
    auto& crowd = herd.addComponent<CrowdFollow>();
    crowd.agent = engine::handleTo(agent);
    crowd.parentPath = path.handle();
    crowd.speed = 3.6f;
    crowd.staytime = 1.2f;
    crowd.pointDistance = 1.2f;
    crowd.starttime = 1.f;
    crowd.NotBool = true;
    followSpot(herd);
}

// Where the unicorn and its friend rear up together on the way.
void buildFriendship(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    const Vec3 at = onTrail(episode, act, kFriendship);
    SceneObject& moment =
        spot(content, "FriendShip", at, at + trailDirection(episode, act, kFriendship));
    arrivalVolume(moment, {8.f, 3.f, 2.f});
    moment.addComponent<FriendShip>();
}

// Deep water beside the trail, that the unicorn had better walk around.
void buildDeepWater(SceneObject& content, ActivityContext& context) {
    deepWater(content, onTrail(context.act.episode, context.act.act, kPond, kPondSide),
              engine::Vec2(7.f, 6.f));
}

void buildJourney(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    OnReachComplete& home = walk::buildDestination(content, episode, onTrail(episode, act, kHome));
    home.popvfx = sparkBurst("HoovesMagic", render::rgb(255, 220, 120));
    home.doneTaskStatment = context.term(names::Won);
    if (context.act.parameters.text(kGuide, "friend") == "crowd") {
        buildHerd(content, context);
    } else {
        buildFriend(content, context);
    }
    buildFriendship(content, context);
    buildDeepWater(content, context);
    context.begin();
    context.showHint(context.term(names::Hint));
}

}  // namespace

void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add({.name = std::string(names::Kind),
                                        .build = buildJourney,
                                        .hudParts = {},
                                        .parameters = {std::string(kGuide)},
                                        .names = names::declare(),
                                        .strategy = autoplay::journeyAutoplay});
}

}  // namespace starmane::content::journey
