/*
 * Drives two independent parts of a cut scene, walking characters and a gliding camera. The walker
 * waits out its delay in a sequence, hands its path to the follower, then feeds the agent's speed
 * to the animator until the follower reports the end. The camera keeps only a clock and computes
 * its pose afresh from the shots each frame.
 */
#include "game/level/CutSceneActors.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

namespace starmane {

void CutSceneWalker::started() {
    startSequence(walk());
}

engine::Sequence CutSceneWalker::walk() {
    co_await engine::wait(startDelay);
    // The follower is filled only after the delay, so changes to the agent or the points made
    // during it still count.
    follower_.agent = agent;
    follower_.points = points;
    follower_.pointDistance = pointDistance;
    walking_ = follower_.begin();
}

void CutSceneWalker::frame() {
    engine::Animator* moves = animator.get();
    const engine::NavMeshAgent* walker = agent.get();
    if (moves && walker && moves->hasParameter(speedParameter)) {
        moves->setFloat(speedParameter, walking_ ? glm::length(walker->velocity()) : 0.f);
    }
    if (!walking_ || !follower_.update()) return;
    walking_ = false;
    arrived_ = true;
    if (moves && !arrivalState.empty()) moves->play(arrivalState);
}

CutSceneShots::Shot CutSceneShots::poseAt(float seconds) const {
    if (shots.empty()) return {};
    if (seconds <= shots.front().time) return shots.front();
    // The first shot not yet passed ends the current segment, so the list must be sorted by time.
    // Two shots at the same time make a hard cut: the second takes over just after it.
    for (std::size_t i = 1; i < shots.size(); ++i) {
        const Shot& from = shots[i - 1];
        const Shot& to = shots[i];
        if (seconds > to.time) continue;
        const float span = to.time - from.time;
        // With shots at 2 s and 6 s, second 3 is a quarter of the way and eases to about 0.16.
        const float t = span > 0.f ? glm::smoothstep(0.f, 1.f, (seconds - from.time) / span) : 1.f;
        return {seconds, glm::mix(from.position, to.position, t),
                glm::mix(from.lookAt, to.lookAt, t)};
    }
    return shots.back();
}

void CutSceneShots::started() {
    apply(0.f);
}

void CutSceneShots::frame() {
    elapsed_ += engine().time().delta();
    apply(elapsed_);
}

void CutSceneShots::apply(float seconds) {
    const Shot pose = poseAt(seconds);
    transform().setPosition(pose.position);
    transform().lookAt(pose.lookAt);
}

}  // namespace starmane
