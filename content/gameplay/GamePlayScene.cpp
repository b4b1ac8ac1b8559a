/*
 * Registers the scene that plays the acts, and describes its content as templates, so registering
 * it builds no world yet. On load the scene makes its managers and hands EpisodeManager the list
 * of episode templates, in episode order. Creating one of them builds the world, the hub and a
 * Level per act; a Level holds its start position and a further template for what the act plays.
 * The cameras come next and the cut-scene rigs last, because the rigs are given the cameras, which
 * are looked up by name.
 */
#include "content/gameplay/GamePlayScene.h"

#include "content/activities/ActivityTable.h"
#include "content/analytics/AnalyticsManagers.h"
#include "content/cutscenes/CutSceneContent.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "content/hud/HudMain.h"
#include "content/scenes/SceneList.h"
#include "content/story/StoryContent.h"
#include "content/unicorn/UnicornTemplates.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/models/Unicorn.h"
#include "game/level/ActTriggers.h"
#include "game/level/EpisodeManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/OnReachComplete.h"

namespace starmane::content {
namespace {

using engine::SceneObject;
using engine::Vec3;

// The unicorn's own layer, so the camera's obstacle test never hits the unicorn itself.
constexpr int kPlayerLayer = 8;

// The position is relative to `parent`. A world point such as actStart(), which episodeContent
// passes in, comes out right only while the parent sits unrotated at the origin.
SceneObject& child(SceneObject& parent, const std::string& name, const Vec3& position) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(position);
    return made;
}

// Takes the layer that buildCameras also hands to the follow camera; the two must stay equal for
// the obstacle test to leave the unicorn out.
void buildPlayer(SceneObject& root) {
    buildStoryUnicorn(root, kPlayerLayer);
}

// Halfway along the very first walk, where the movement hints give way to the jump hint.
void buildTutorialTrigger(SceneObject& root, int episode, int act) {
    // Called only from buildDestination, so the first act gets this trigger only while
    // activityFor() returns nothing for it.
    if (episode != 0 || act != 0) return;
    // The offset counts from the destination, because actContent puts `root` there: destination +
    // (start - destination) / 2 is the midpoint. With the start at z 0 and the destination at z
    // 40, the local offset is -20, which lands at z 20.
    const Vec3 halfway = (actStart(episode, act) - actDestination(episode, act)) * 0.5f;
    SceneObject& spot = child(root, "TutorialTrigger", halfway);
    auto& volume = spot.addComponent<engine::BoxCollider>();
    volume.size = {8.f, 4.f, 8.f};
    // Raised by half its height of 4, the box reaches from the ground spot to 4 units above it.
    volume.center = {0.f, 2.f, 0.f};
    volume.setTrigger(true);
    spot.addComponent<TriggerFunction>();
}

// The marker stays at the root's own position, which actContent sets to the act's destination. The
// beacon is a separate child, so OnReachComplete gets a handle to the visuals without the trigger
// volume.
void buildDestination(SceneObject& root, int episode, int act) {
    SceneObject& marker = child(root, "Destination", {0.f, 0.f, 0.f});
    marker.setTag("EndingPoint");
    auto& volume = marker.addComponent<engine::BoxCollider>();
    volume.size = {4.f, 4.f, 4.f};
    volume.center = {0.f, 2.f, 0.f};
    volume.setTrigger(true);
    SceneObject& beacon = child(marker, "Marker", {0.f, 0.f, 0.f});
    buildDestinationBeacon(beacon, episode);
    marker.addComponent<OnReachComplete>().vfx = beacon.handle();
    buildTutorialTrigger(root, episode, act);
}

void buildCameras(SceneObject& root, GameManagerScript& hub, int episode) {
    SceneObject& camera = child(root, "Main Camera", {0.f, 10.f, -10.f});
    camera.setTag("MainCamera");
    applySky(camera.addComponent<engine::render::Camera>(), episode);
    camera.addComponent<engine::CameraBrain>();
    hub.cam = camera.handle();

    hub.vcam = engine::handleTo(
        buildFollowCamera(child(root, "Follow Camera", {0.f, 10.f, -10.f}), kPlayerLayer));
}

// What an act plays: its activity, standing at the act's start, or the walk to its destination.
engine::Template actContent(int episode, int act) {
    const std::string name = "Act" + std::to_string(episode) + std::to_string(act);
    // The template keeps this pointer and calls through it whenever the act is created, so the
    // builder it points to has to outlive the template.
    if (const ActivityBuilder* activity = activityFor(episode, act)) {
        return engine::Template(name, [activity, episode, act](SceneObject& content) {
            content.transform().setPosition(actStart(episode, act));
            (*activity)(content, episode, act);
        });
    }
    const Vec3 destination = actDestination(episode, act);
    return engine::Template(name, [destination, episode, act](SceneObject& content) {
        content.transform().setPosition(destination);
        buildDestination(content, episode, act);
    });
}

// Young unicorns in their own colours who gather near the first act's start to watch.
engine::Template crowd(int episode) {
    return engine::Template("Crowd1", [episode](SceneObject& root) {
        using engine::render::rgb;
        const engine::Color coats[] = {rgb(255, 214, 232), rgb(200, 226, 255), rgb(255, 240, 196),
                                       rgb(214, 255, 220)};
        const engine::Color manes[] = {rgb(140, 90, 220), rgb(255, 150, 90), rgb(90, 190, 240),
                                       rgb(250, 110, 160)};
        // Beside the first act's path, halfway to its destination, facing the path.
        const Vec3 start = actStart(episode, 0);
        const Vec3 along = actDestination(episode, 0) - start;
        // A quarter turn in the ground plane gives the sideways direction: a path along (0, 0, 40)
        // gives (1, 0, 0). Start and destination must differ in x or z, since a zero vector can't
        // be normalized.
        const Vec3 side = glm::normalize(Vec3(along.z, 0.f, -along.x));
        for (int i = 0; i < 4; ++i) {
            engine::render::UnicornLook look;
            look.coat = coats[i];
            look.mane = manes[i];
            look.wingsVisible = i % 2 == 0;
            SceneObject& friendUnicorn = engine::render::buildUnicorn(root.scene(), look, &root);
            // The four stand at 0.30, 0.42, 0.54 and 0.66 of the way, alternately 5 units to one
            // side of the path and to the other.
            const Vec3 at = start + along * (0.3f + 0.12f * static_cast<float>(i)) +
                            side * (i % 2 == 0 ? 5.f : -5.f);
            // The straight line between the two ends doesn't follow the terrain, so the height is
            // sampled again at each spot.
            const float ground = groundHeight(episode, at.x, at.z);
            friendUnicorn.transform().setPosition({at.x, ground, at.z});
            // A point one unit closer to the path. Looking at it from the same height keeps the
            // unicorn level on a slope.
            const Vec3 facing = at - side * (i % 2 == 0 ? 1.f : -1.f);
            friendUnicorn.transform().lookAt({facing.x, ground, facing.z});
            friendUnicorn.transform().setLocalScale(engine::Vec3(0.75f));
        }
    });
}

// One episode's content: its world, the hub and the ten acts' records.
engine::TemplateBuilder episodeContent(int episode, engine::Template unicorn) {
    return [episode, unicorn](SceneObject& root) {
        buildEpisodeWorld(root, episode);
        SceneObject& hubObject = child(root, "GameManager", {0.f, 0.f, 0.f});
        auto& hub = hubObject.addComponent<GameManagerScript>();
        hub.EpID = episode;
        hub.playerPrefeb = unicorn;
        hub.Crowd1 = crowd(episode);
        hub.ControlsHUD = hudMainTemplate();
        // Levels are pushed in act order, so an act's number is also its index in hub.levels.
        for (int act = 0; act < kActsPerEpisode; ++act) {
            auto& level = child(hubObject, "Act " + std::to_string(act), {}).addComponent<Level>();
            SceneObject& start =
                child(root, "ActPosition " + std::to_string(act), actStart(episode, act));
            start.transform().lookAt(actDestination(episode, act));
            level.ActPosition = start.handle();
            level.ActObject = actContent(episode, act);
            configureActCutScenes(level, episode, act);
            hub.levels.push_back(engine::handleTo(level));
        }
        buildCameras(root, hub, episode);
        // Both lookups are dereferenced unchecked, so buildCameras must run first and these names
        // must match the ones it gives.
        buildCutSceneRigs(root, hub, *root.child("Main Camera"), *root.child("Follow Camera"));
    };
}

}  // namespace

void registerGamePlayScene(engine::Engine& engine) {
    // Added before the episodes because their content captures this template as the hub's
    // playerPrefeb.
    const engine::Template unicorn = engine.templates().add("Unicorn", buildPlayer);
    std::vector<engine::Template> episodes;
    for (int episode = 0; episode < kEpisodeCount; ++episode) {
        // The position in this list is the episode number, so the loop order matters. The scene
        // callback keeps its own copy, as the vector ends with this function.
        episodes.push_back(engine.templates().add("Episode" + std::to_string(episode),
                                                  episodeContent(episode, unicorn)));
    }
    engine.scenes().registerScene(
        "GamePlay", buildIndexOf("GamePlay"), [episodes](engine::Scene& scene) {
            // The run's sound manager, unless an earlier scene made it (later copies remove
            // themselves).
            scene.instantiate("SoundManager");
            ensureAnalyticsManagers(scene);
            scene.createObject("EpisodeManager").addComponent<EpisodeManager>().EPISODE = episodes;
        });
}

}  // namespace starmane::content
