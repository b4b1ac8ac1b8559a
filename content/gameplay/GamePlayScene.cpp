#include "content/gameplay/GamePlayScene.h"

#include "content/story/StoryContent.h"
#include "engine/character/CharacterController.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/activities/DestinationMarker.h"
#include "game/level/EpisodeManager.h"
#include "game/level/GameManagerScript.h"

#include <cmath>

namespace starmane::content {
namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr float kActSpacing = 24.f;      // metres between act starts along an episode's trail
constexpr float kMarkerDistance = 12.f;  // from an act's start to its destination

// Where act `act` starts: a winding trail across the episode's world.
Vec3 actStart(int act) {
    const float along = static_cast<float>(act) * kActSpacing - 108.f;
    return {along, 0.f, 30.f * std::sin(static_cast<float>(act) * 0.9f)};
}

SceneObject& child(SceneObject& parent, const char* name, const Vec3& position) {
    SceneObject& made = parent.scene().createObject(name, &parent);
    made.transform().setLocalPosition(position);
    return made;
}

void buildUnicorn(SceneObject& root) {
    root.setTag("Player");
    root.addComponent<engine::CharacterController>();
    root.addComponent<engine::ThirdPersonCharacter>();
}

void buildDestination(SceneObject& root) {
    SceneObject& marker = child(root, "Destination", {0.f, 0.f, kMarkerDistance});
    marker.setTag("EndingPoint");
    auto& volume = marker.addComponent<engine::BoxCollider>();
    volume.size = {4.f, 4.f, 4.f};
    volume.center = {0.f, 2.f, 0.f};
    volume.setTrigger(true);
    marker.addComponent<DestinationMarker>();
}

void buildGround(SceneObject& world) {
    SceneObject& ground = child(world, "Ground", {0.f, -0.5f, 0.f});
    ground.addComponent<engine::BoxCollider>().size = {300.f, 1.f, 300.f};
}

// One episode's content: its world, the hub and the ten acts' records.
engine::TemplateBuilder episodeContent(int episode, engine::Template unicorn) {
    return [episode, unicorn](SceneObject& root) {
        buildGround(root);
        SceneObject& hubObject = child(root, "GameManager", {0.f, 0.f, 0.f});
        auto& hub = hubObject.addComponent<GameManagerScript>();
        hub.EpID = episode;
        hub.playerPrefeb = unicorn;
        for (int act = 0; act < kActsPerEpisode; ++act) {
            SceneObject& levelObject = child(hubObject, "Level", {0.f, 0.f, 0.f});
            levelObject.setName("Act " + std::to_string(act));
            auto& level = levelObject.addComponent<Level>();
            SceneObject& start = child(root, "ActPosition", actStart(act));
            start.setName("ActPosition " + std::to_string(act));
            level.ActPosition = start.handle();
            level.ActObject = engine::Template(
                "Act" + std::to_string(episode) + std::to_string(act),
                [start = start.handle()](SceneObject& content) {
                    if (start) content.transform().setPosition(start->transform().position());
                    buildDestination(content);
                });
            hub.levels.push_back(engine::handleTo(level));
        }
        SceneObject& camera = child(root, "Main Camera", {0.f, 6.f, -10.f});
        camera.setTag("MainCamera");
        hub.cam = camera.handle();
    };
}

}  // namespace

void registerGamePlayScene(engine::Engine& engine) {
    const engine::Template unicorn = engine.templates().add("Unicorn", buildUnicorn);
    std::vector<engine::Template> episodes;
    for (int episode = 0; episode < kEpisodeCount; ++episode) {
        episodes.push_back(engine.templates().add("Episode" + std::to_string(episode),
                                                  episodeContent(episode, unicorn)));
    }
    engine.scenes().registerScene("GamePlay", 4, [episodes](engine::Scene& scene) {
        // The run's sound manager, unless an earlier scene made it (later copies remove
        // themselves).
        scene.instantiate("SoundManager");
        scene.createObject("EpisodeManager").addComponent<EpisodeManager>().EPISODE = episodes;
    });
}

}  // namespace starmane::content
