/*
 * Moves the stable unicorn by steering a navigation agent and, on arrival at a tub, switches it to
 * drinking or eating. SetAgentDestination() stores the target in heading_, frame() watches the
 * distance to it, and arrivedAt() tells the tub by its object's name and starts the sound, the
 * HUD's progress bar and the Eat flag. The agent is off from then on, so a new destination is
 * ignored until enableAgent(true) is called.
 */
#include "game/stable/Stable_UnicornController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/stable/StableCareNames.h"
#include "game/stable/UniCornStableHudManager.h"
#include "game/state/GameConstants.h"

namespace starmane {
namespace {

namespace names = stable_names;

}  // namespace

void Stable_UnicornController::created() {
    bindOperation(std::string(names::AnimateWings), [this] { AnimateWings(); });
    bindOperation(std::string(names::StopAnimatingWing), [this] { StopAnimatingWing(); });
    bindOperation(std::string(names::StopSounds), [this] { StopSounds(); });
}

engine::Animator* Stable_UnicornController::animator() const {
    return object().getComponent<engine::Animator>();
}

void Stable_UnicornController::SetAgentDestination(const engine::SceneObject& place) {
    engine::NavMeshAgent* agent = Agent.get();
    if (!agent || !agent->enabled()) return;
    const engine::Vec3 target = place.transform().position();
    // Asked every frame on the way: a path is planned once per destination.
    if (heading_.get() == &place && agent->destination() == target) return;
    // Arms the arrival check in frame(). Arrival clears the handle, so sending the unicorn to the
    // same place later counts as a new trip.
    heading_ = place.handle();
    agent->setDestination(target);
}

void Stable_UnicornController::enableAgent(bool enabled) {
    if (engine::NavMeshAgent* agent = Agent.get()) agent->setEnabled(enabled);
}

void Stable_UnicornController::setRunning(bool running) {
    if (engine::Animator* moves = animator()) moves->setBool(names::Run.name, running);
}

void Stable_UnicornController::frame() {
    standOnTheFloor();
    const engine::SceneObject* place = heading_.get();
    const engine::NavMeshAgent* agent = Agent.get();
    if (!place || !agent || !agent->enabled()) return;
    const engine::Vec3 offset =
        engine::flat(place->transform().position()) - engine::flat(transform().position());
    // With the default of 0.35 a unicorn 0.3 away has arrived, and one 0.4 away is still running.
    if (glm::length(offset) > arrivalDistance) return;
    // Cleared before arrivedAt(), so one trip gives one arrival even though the unicorn stays
    // within the distance.
    heading_.reset();
    if (const engine::Transform* tub = place->transform().parent()) arrivedAt(tub->object());
}

void Stable_UnicornController::arrivedAt(const engine::SceneObject& tub) {
    const bool water = tub.name() == names::WaterTub;
    // A parent with another name ends the trip without a meal and leaves the agent enabled.
    if (!water && tub.name() != names::FoodMachine) return;
    faceTowards(tub.transform().position());
    startEating(water ? DrinkingSound : EatingSound, !water);
}

void Stable_UnicornController::faceTowards(const engine::Vec3& point) {
    engine::NavMeshAgent* agent = Agent.get();
    const engine::Vec3 direction = engine::flat(point) - engine::flat(transform().position());
    // Standing on the point itself leaves no direction to look in, so the rotation then stays as
    // it was.
    if (agent && glm::length(direction) > 1e-3f) {
        agent->transform().setRotation(engine::lookRotation(direction));
    }
}

void Stable_UnicornController::standOnTheFloor() {
    const engine::NavMeshAgent* agent = Agent.get();
    if (!floorHeight || !agent) return;
    // Makes up the height between the agent and the floor: with the floor at 0.5 and the agent at
    // 0.2, the local height is 0.3. The zeros keep the unicorn centred on its parent, so the agent
    // alone carries it across the floor.
    transform().setLocalPosition({0.f, *floorHeight - agent->transform().position().y, 0.f});
}

void Stable_UnicornController::startEating(const std::string& sound, bool food) {
    engine::AudioSource* source = audioSource.get();
    // A stored setting of 0 means effects are heard; other values skip the sound, and the meal
    // goes on without it.
    if (source && GameConstants::getSoundEffect() == 0) {
        source->clip = sound;
        source->loop = true;
        source->play();
    }
    if (UniCornStableHudManager* hud = UniCornStableHudManager::Instance.get()) {
        hud->ShowProgress(food);
    }
    if (engine::Animator* moves = animator()) moves->setBool(names::Eat.name, true);
    enableAgent(false);
}

void Stable_UnicornController::AnimateWings() {
    if (engine::Animator* wings = Wings.get()) wings->setBool(names::WingsJump.name, true);
}

void Stable_UnicornController::StopAnimatingWing() {
    if (engine::Animator* wings = Wings.get()) wings->setBool(names::WingsJump.name, false);
}

void Stable_UnicornController::StopSounds() {
    if (engine::AudioSource* source = audioSource.get()) source->stop();
}

}  // namespace starmane
