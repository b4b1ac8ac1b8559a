#include "content/gameplay/GamePlayScene.h"

#include "content/analytics/AnalyticsManagers.h"
#include "content/gameplay/EpisodeWorlds.h"
#include "content/scenes/SceneList.h"
#include "content/story/StoryContent.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/character/CharacterController.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/models/Unicorn.h"
#include "game/activities/DestinationMarker.h"
#include "game/level/EpisodeManager.h"
#include "game/level/GameManagerScript.h"

namespace starmane::content {
namespace {

using engine::SceneObject;
using engine::Vec3;

// The unicorn's own layer, so the camera's obstacle test never hits the unicorn itself.
constexpr int kPlayerLayer = 8;

// Keeps the follow camera on the act's unicorn, whichever unicorn the hub created; in
// frame(), so the camera brain places the camera behind it in the same frame.
class FollowTheUnicorn : public engine::Component {
  public:
    void frame() override {
        auto* camera = object().getComponent<engine::VirtualCamera>();
        if (!camera || camera->follow) return;
        if (SceneObject* unicorn = object().scene().findWithTag("Player")) {
            camera->follow = unicorn->handle();
            camera->lookAt = unicorn->handle();
        }
    }
};

SceneObject& child(SceneObject& parent, const std::string& name, const Vec3& position) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(position);
    return made;
}

void buildPlayer(SceneObject& root) {
    root.setTag("Player");
    root.setLayer(kPlayerLayer);
    engine::render::buildUnicorn(root.scene(), {}, &root);
    root.addComponent<engine::CharacterController>();
    root.addComponent<engine::ThirdPersonCharacter>();
}

void buildDestination(SceneObject& root, int episode) {
    SceneObject& marker = child(root, "Destination", {0.f, 0.f, 0.f});
    marker.setTag("EndingPoint");
    auto& volume = marker.addComponent<engine::BoxCollider>();
    volume.size = {4.f, 4.f, 4.f};
    volume.center = {0.f, 2.f, 0.f};
    volume.setTrigger(true);
    marker.addComponent<DestinationMarker>();
    buildDestinationBeacon(marker, episode);
}

void buildCameras(SceneObject& root, GameManagerScript& hub, int episode) {
    SceneObject& camera = child(root, "Main Camera", {0.f, 10.f, -10.f});
    camera.setTag("MainCamera");
    applySky(camera.addComponent<engine::render::Camera>(), episode);
    camera.addComponent<engine::CameraBrain>();
    hub.cam = camera.handle();

    SceneObject& follow = child(root, "Follow Camera", {0.f, 10.f, -10.f});
    auto& rig = follow.addComponent<engine::VirtualCamera>();
    rig.followOffset = {0.f, 3.2f, -7.5f};
    rig.lookAtOffset = {0.f, 1.4f, 0.f};
    rig.positionDamping = 0.25f;
    rig.rotationDamping = 0.1f;
    rig.orbitFromInput = true;
    rig.avoidObstacles = true;
    rig.obstacleMask = ~(1u << kPlayerLayer);
    follow.addComponent<FollowTheUnicorn>();
}

// One episode's content: its world, the hub and the ten acts' records.
engine::TemplateBuilder episodeContent(int episode, engine::Template unicorn) {
    return [episode, unicorn](SceneObject& root) {
        buildEpisodeWorld(root, episode);
        SceneObject& hubObject = child(root, "GameManager", {0.f, 0.f, 0.f});
        auto& hub = hubObject.addComponent<GameManagerScript>();
        hub.EpID = episode;
        hub.playerPrefeb = unicorn;
        for (int act = 0; act < kActsPerEpisode; ++act) {
            auto& level = child(hubObject, "Act " + std::to_string(act), {}).addComponent<Level>();
            SceneObject& start =
                child(root, "ActPosition " + std::to_string(act), actStart(episode, act));
            start.transform().lookAt(actDestination(episode, act));
            level.ActPosition = start.handle();
            const Vec3 destination = actDestination(episode, act);
            level.ActObject =
                engine::Template("Act" + std::to_string(episode) + std::to_string(act),
                                 [destination, episode](SceneObject& content) {
                                     content.transform().setPosition(destination);
                                     buildDestination(content, episode);
                                 });
            hub.levels.push_back(engine::handleTo(level));
        }
        buildCameras(root, hub, episode);
    };
}

}  // namespace

void registerGamePlayScene(engine::Engine& engine) {
    const engine::Template unicorn = engine.templates().add("Unicorn", buildPlayer);
    std::vector<engine::Template> episodes;
    for (int episode = 0; episode < kEpisodeCount; ++episode) {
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
