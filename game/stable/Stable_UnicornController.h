#pragma once

#include "engine/animation/Operations.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
class SceneObject;
}  // namespace engine

namespace starmane {

// The stable unicorn: it runs on its agent (on the object above it) to where it is sent, drinks
// at the water tub and eats at the food machine; its clips flap its wings and end its sounds.
class Stable_UnicornController : public engine::Component, public engine::OperationReceiver {
  public:
    engine::Handle<engine::NavMeshAgent> Agent;
    engine::Handle<engine::AudioSource> audioSource;
    // Clips of the audio source while it eats and while it drinks.
    std::string EatingSound;
    std::string DrinkingSound;
    engine::Handle<engine::Animator> Wings;
    // Nearer than this to where it was sent, it has arrived.
    float arrivalDistance = 0.35f;
    // The floor it stands on, when the agent's ground (on an object above it) may lie lower.
    std::optional<float> floorHeight;

    // Sends it to `place` (a spot in front of a tub, under it) while its agent is enabled.
    void SetAgentDestination(const engine::SceneObject& place);
    void enableAgent(bool enabled);
    void setRunning(bool running);
    void AnimateWings();
    void StopAnimatingWing();
    void StopSounds();
    // At a tub: what happens there goes by the tub's name.
    void arrivedAt(const engine::SceneObject& tub);

    void created() override;
    void frame() override;

  private:
    engine::Animator* animator() const;
    void startEating(const std::string& sound, bool food);
    void faceTowards(const engine::Vec3& point);
    void standOnTheFloor();

    engine::Handle<engine::SceneObject> heading_;
};

}  // namespace starmane
