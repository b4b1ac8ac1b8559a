/*
 * Sends the unicorn along a path of scene points and finishes the act when it gets there. The path
 * is collected once at the start and handed to the follower, which frame() advances while it sets
 * the agent's speed and the animator. RaceStart opens the run and EndGame closes it; the ending
 * sequence plays the celebration and reports the win to the hub.
 */
#include "game/level/FolloePathCutScene.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/level/ActScene.h"
#include "game/level/GameManagerScript.h"
#include "game/state/SoundManager.h"

namespace starmane {
namespace {

// Parent first, then each child with its whole subtree, so the hierarchy's order is the order of
// the run.
void collect(engine::SceneObject& point, std::vector<engine::Handle<engine::SceneObject>>& into) {
    into.push_back(point.handle());
    for (engine::SceneObject* child : point.transform().children()) collect(*child, into);
}

}  // namespace

void FolloePathCutScene::collectPath() {
    paths.clear();
    follower_.points.clear();
    if (parentPath) collect(*parentPath, paths);
    // Positions are copied here, so points moved later do not change the path.
    for (const auto& point : paths) follower_.points.push_back(point->transform().position());
}

void FolloePathCutScene::started() {
    engine().time().setTimeScale(1.f);
    collectPath();
    follower_.agent = agent;
    follower_.pointDistance = pointDistance;
    // The parent is where the run starts; the unicorn heads for the next point.
    if (!follower_.begin() || follower_.update()) {
        // With nothing to run, the ending starts at once, without waiting for RaceStart.
        if (!EndGame) startSequence(ending());
    }
}

void FolloePathCutScene::frame() {
    if (!RaceStart || EndGame) return;
    engine::NavMeshAgent* walker = agent.get();
    if (walker) walker->speed = ContinueRun ? speed : 0.f;
    if (engine::Animator* animator = unicorn.get(); animator && walker) {
        // Speeds below 0.5 count as standing; from there on the value is a fixed 0.8, however fast
        // the agent moves.
        const float moving = glm::length(walker->velocity()) < 0.5f ? 0.f : 0.8f;
        if (animator->hasParameter("InputMagnitude")) {
            animator->setFloat("InputMagnitude", moving);
        } else if (animator->hasParameter("speed")) {
            animator->setFloat("speed", glm::length(walker->velocity()));
        }
    }
    if (follower_.update()) {
        if (walker) walker->speed = 0.f;
        // Both flags change before the ending starts, so the next frame returns early and cannot
        // start it twice.
        RaceStart = false;
        EndGame = true;
        startSequence(ending());
    }
}

void FolloePathCutScene::StopRunning() {
    if (engine::NavMeshAgent* walker = agent.get()) walker->setStopped(true);
}

engine::Sequence FolloePathCutScene::ending() {
    // Set here too, for a run that ends in started() and never passes through frame().
    EndGame = true;
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (hub) hub->PlayPlayerAnimation("For_the_buck");
    co_await engine::wait(0.3);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("happyhorsevoice ");
    co_await engine::wait(1.5);
    showActControls(false);
    // Fetched again, as the hub may have gone during the waits.
    hub = GameManagerScript::instance.get();
    if (!hub) co_return;
    // The run is the act's whole activity, so its end records the win too.
    hub->OnlevelComplitionBE();
    hub->OnlevelComplitionFECine();
}

void PlayAnimationWithoutTrigger::started() {
    if (engine::Animator* playing = animator.get()) playing->play(animName);
}

}  // namespace starmane
