/*
 * Leads a group along a list of points by giving its agent one destination after another. The
 * frame step sets the agent's speed and the walk cycle and watches the remaining distance; once
 * that is small enough, advance picks the next point. Two flags gate it: startrun for walking at
 * all, lock1 for the stay after a point.
 */
#include "game/activities/journey/CrowdFollow.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/activities/chase/ChaseNames.h"

namespace starmane {
namespace {

// Below this speed over the ground the walk cycle rests.
constexpr float kWalkingSpeed = 0.2f;
constexpr float kWalkMagnitude = 0.8f;

}  // namespace

void CrowdFollow::activated() {
    startrun = true;
    lock1 = false;
}

void CrowdFollow::deactivated() {
    stand();
}

void CrowdFollow::started() {
    points_.clear();
    if (engine::SceneObject* path = parentPath.get()) {
        // The path object fills index 0, and advance raises i before reading, so with i at 0 the
        // first destination is the first child.
        points_.push_back(path->handle());
        for (engine::SceneObject* point : path->transform().children())
            points_.push_back(point->handle());
    }
    advance();
    // The arrival check matters when a path without children has already ended under NotBool.
    startSequence(engine::after(starttime, [this] { startrun = !arrived_; }));
}

void CrowdFollow::advance() {
    ++i;
    // With the path and three children, i going from 3 to 4 ends the round.
    if (i >= static_cast<int>(points_.size())) {
        if (NotBool) {
            arrived_ = true;
            stand();
            return;
        }
        i = 1;  // back to the first child
    }
    const engine::SceneObject* point = points_[static_cast<std::size_t>(i)].get();
    if (engine::NavMeshAgent* walker = agent.get(); walker && point)
        walker->setDestination(point->transform().position());
    // A stay that an earlier advance started must not end this one early.
    stopSequence(stay_);
    stay_ = startSequence(engine::after(staytime, [this] { lock1 = false; }));
}

void CrowdFollow::frame() {
    // While lock1 holds, speed and walk cycle keep their last values and no arrival is tested.
    if (!startrun || lock1) return;
    engine::NavMeshAgent* walker = agent.get();
    if (!walker) return;
    const engine::Vec3 velocity = walker->velocity();
    // Height is left out, so only movement over the ground counts as walking.
    const float overGround = glm::length(engine::Vec2(velocity.x, velocity.z));
    setMagnitude(overGround < kWalkingSpeed ? 0.f : kWalkMagnitude);
    walker->speed = ContinueRun ? speed : 0.f;
    // A path still being planned reads no remaining distance: it would skip points.
    if (walker->pathPending() || !walker->hasPath()) return;
    if (walker->remainingDistance() <= pointDistance) {
        lock1 = true;
        advance();
    }
}

void CrowdFollow::stand() {
    startrun = false;
    setMagnitude(0.f);
    if (engine::NavMeshAgent* walker = agent.get()) walker->speed = 0.f;
}

void CrowdFollow::setMagnitude(float value) {
    for (engine::Animator* animator : object().getComponentsInChildren<engine::Animator>())
        animator->setFloat(chase_names::InputMagnitude.name, value);
}

}  // namespace starmane
