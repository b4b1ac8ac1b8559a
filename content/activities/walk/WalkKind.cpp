/*
 * Registers the activity kind in which the unicorn walks to a marker, and builds its objects.
 * registerKind hands buildWalk to the table of kinds. buildWalk moves the content object to the
 * act's destination, puts the goal there, adds a hint trigger on the very first act and then
 * begins the activity. buildDestination lies outside the anonymous namespace, so other code can
 * place the same goal under a parent of its own.
 */
#include "content/activities/ActTable.h"
#include "content/activities/walk/WalkDestination.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/kit/ActivityKinds.h"
#include "game/level/ActTriggers.h"
#include "game/level/OnReachComplete.h"

#include <string>

// The walk to the act's destination marker: what an act plays until its own activity comes.
namespace starmane::content::walk {
namespace {

using engine::SceneObject;
using engine::Vec3;

SceneObject& child(SceneObject& parent, const std::string& name, const Vec3& position) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(position);
    return made;
}

// Halfway along the very first walk, where the movement hints give way to the jump hint.
void buildTutorialTrigger(SceneObject& root, int episode, int act) {
    if (episode != 0 || act != 0) return;
    // The root stands at the destination, so this is an offset from there and not a world
    // position. With the start at z 0 and the destination at z 40 it is -20, which is z 20 in the
    // world.
    const Vec3 halfway = (actStart(episode, act) - actDestination(episode, act)) * 0.5f;
    SceneObject& trigger = child(root, "TutorialTrigger", halfway);
    auto& volume = trigger.addComponent<engine::BoxCollider>();
    volume.size = {8.f, 4.f, 8.f};
    volume.center = {0.f, 2.f, 0.f};
    volume.setTrigger(true);
    trigger.addComponent<TriggerFunction>();
}

void buildWalk(SceneObject& content, ActivityContext& context) {
    const int episode = context.act.episode;
    const int act = context.act.act;
    content.transform().setPosition(actDestination(episode, act));
    buildDestination(content, episode, {0.f, 0.f, 0.f});
    buildTutorialTrigger(content, episode, act);
    context.begin();
}

}  // namespace

OnReachComplete& buildDestination(SceneObject& parent, int episode, const Vec3& at) {
    SceneObject& marker = child(parent, "Destination", at);
    marker.setTag("EndingPoint");
    auto& volume = marker.addComponent<engine::BoxCollider>();
    volume.size = {4.f, 4.f, 4.f};
    // Half the box's height, so the volume reaches from the marker's own level up to 4 instead of
    // sinking halfway below it.
    volume.center = {0.f, 2.f, 0.f};
    volume.setTrigger(true);
    SceneObject& beacon = child(marker, "Marker", {0.f, 0.f, 0.f});
    buildDestinationBeacon(beacon, episode);
    auto& reach = marker.addComponent<OnReachComplete>();
    reach.vfx = beacon.handle();
    return reach;
}

void registerKind(engine::Engine& engine) {
    ActivityKinds::install(engine).add({.name = std::string(kWalkKind),
                                        .build = buildWalk,
                                        .hudParts = {},
                                        .parameters = {},
                                        .names = {std::string(kWalkKind), {}},
                                        .strategy = {}});
}

}  // namespace starmane::content::walk
