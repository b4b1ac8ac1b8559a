/*
 * Steps an agent through the points by index: begin() sends it to the first, and each update()
 * call advances by one point at most.
 */
#include "game/level/NavPathFollower.h"

#include "engine/navigation/NavMeshAgent.h"

namespace starmane {

bool NavPathFollower::begin() {
    index_ = 0;
    return headForCurrent();
}

bool NavPathFollower::headForCurrent() {
    if (finished()) return false;
    if (engine::NavMeshAgent* walker = agent.get()) walker->setDestination(points[index_]);
    return true;
}

bool NavPathFollower::update() {
    if (finished()) return true;
    const engine::NavMeshAgent* walker = agent.get();
    if (!walker || walker->pathPending() || !walker->hasPath()) return false;
    if (walker->remainingDistance() > pointDistance) return false;
    // Past the last point index_ equals points.size(), so headForCurrent() sends nothing and
    // finished() turns true.
    ++index_;
    headForCurrent();
    return finished();
}

}  // namespace starmane
