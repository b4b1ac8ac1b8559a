/*
 * Keeps an object's transform and its agent in the navigation backend in step. Game calls store
 * what is wanted, such as a destination or a stop, and reach the backend only while the agent
 * holds an id; placed() sends a stored destination again under a new id. Each frame beforeUpdate()
 * passes on moves made by hand and changed parameters, then, once the backend has stepped,
 * afterUpdate() copies the position back, turns the object and decides whether it has arrived.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/character/Turning.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/Navigation.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float arrivalTolerance = 0.05f;
constexpr float warpTolerance = 1e-3f;
}  // namespace

Navigation* NavMeshAgent::navigation() const {
    return engine().service<Navigation>();
}

AgentParams NavMeshAgent::params() const {
    return AgentParams{radius, height, std::max(speed, 0.f), std::max(acceleration, 0.f)};
}

void NavMeshAgent::activated() {
    if (Navigation* nav = navigation()) nav->addAgent(*this);
}

// The wanted destination survives, so an agent switched on again walks on once placed() gives it
// an id. removeAgent() still needs the old id, so it is cleared last.
void NavMeshAgent::deactivated() {
    if (Navigation* nav = navigation()) nav->removeAgent(*this);
    id_ = noAgent;
}

// id_ has to be set before setDestination(), which sends nothing without one. An agent that had
// already arrived stays so, because hasPath() then answers true and the target counts as
// unchanged.
void NavMeshAgent::placed(AgentId id) {
    id_ = id;
    if (id_ == noAgent) return;
    sent_ = params();
    written_ = transform().position();
    if (wantsDestination_ && !stopped_) setDestination(destination_);
}

bool NavMeshAgent::setDestination(const Vec3& target) {
    // Game code may ask every frame; the same target keeps the path it has (or is planning).
    constexpr float sameTarget = 0.01f;
    // Measured from the stored destination, not the last request, so a slow drift still counts: at
    // 4 mm per call the third call is 12 mm off and replans.
    if (wantsDestination_ && glm::distance(target, destination_) < sameTarget &&
        (hasPath() || pathPending())) {
        return true;
    }
    destination_ = target;
    wantsDestination_ = true;
    arrived_ = false;
    // A straight-line estimate until afterUpdate() can measure the planned path.
    remaining_ = glm::distance(transform().position(), target);
    Navigation* nav = navigation();
    if (!nav || id_ == noAgent) return false;
    if (stopped_) return true;
    // A refused target is forgotten, unlike one set before the agent has an id, which waits for
    // placed().
    if (!nav->backend().setTarget(id_, target)) {
        wantsDestination_ = false;
        status_ = PathStatus::Invalid;
        return false;
    }
    return true;
}

// Stopping clears only the backend's target; the destination stays for the restart. The flag must
// change first, since setDestination() sends nothing while stopped_ is set.
void NavMeshAgent::setStopped(bool stopped) {
    if (stopped_ == stopped) return;
    stopped_ = stopped;
    Navigation* nav = navigation();
    if (!nav || id_ == noAgent) return;
    if (stopped)
        nav->backend().clearTarget(id_);
    else if (wantsDestination_ && !arrived_)
        setDestination(destination_);
}

void NavMeshAgent::resetPath() {
    wantsDestination_ = false;
    arrived_ = false;
    remaining_ = 0.f;
    status_ = PathStatus::Invalid;
    if (Navigation* nav = navigation(); nav && id_ != noAgent) nav->backend().clearTarget(id_);
}

bool NavMeshAgent::warp(const Vec3& position) {
    transform().setPosition(position);
    written_ = position;
    Navigation* nav = navigation();
    if (!nav || id_ == noAgent || !nav->backend().warp(id_, position)) return false;
    transform().setPosition(nav->backend().agent(id_).position);
    written_ = transform().position();
    if (wantsDestination_ && !stopped_ && !arrived_) setDestination(destination_);
    return true;
}

Vec3 NavMeshAgent::velocity() const {
    Navigation* nav = navigation();
    return nav && id_ != noAgent && !arrived_ ? nav->backend().agent(id_).velocity : Vec3{0.f};
}

bool NavMeshAgent::pathPending() const {
    Navigation* nav = navigation();
    return nav && id_ != noAgent && wantsDestination_ && !stopped_ &&
           nav->backend().agent(id_).pathPending;
}

bool NavMeshAgent::hasPath() const {
    if (!wantsDestination_) return false;
    if (arrived_) return true;
    Navigation* nav = navigation();
    return nav && id_ != noAgent && nav->backend().agent(id_).hasPath;
}

PathStatus NavMeshAgent::pathStatus() const {
    return status_;
}

// Starts from the transform, so it works without an id. A partial path also returns true, and
// `path` is overwritten either way.
bool NavMeshAgent::calculatePath(const Vec3& target, NavPath& path) const {
    Navigation* nav = navigation();
    path = nav ? nav->findPath(transform().position(), target) : NavPath{};
    return path.status != PathStatus::Invalid;
}

std::vector<Vec3> NavMeshAgent::pathCorners() const {
    std::vector<Vec3> corners;
    Navigation* nav = navigation();
    if (nav && id_ != noAgent && hasPath() && !arrived_) nav->backend().agentCorners(id_, corners);
    return corners;
}

void NavMeshAgent::beforeUpdate(NavigationBackend& backend) {
    // Moved by hand since the last update: the agent goes there too.
    if (glm::distance(transform().position(), written_) > warpTolerance)
        warp(transform().position());
    if (params() != sent_) {
        sent_ = params();
        backend.setAgentParams(id_, sent_);
    }
}

void NavMeshAgent::afterUpdate(NavigationBackend& backend, float seconds) {
    const AgentState state = backend.agent(id_);
    transform().setPosition(state.position);
    written_ = transform().position();
    const Vec3 flat{state.velocity.x, 0.f, state.velocity.z};
    if (updateRotation && glm::length(flat) > 0.1f) {
        transform().setRotation(turnTowards(transform().rotation(), flat, angularSpeed * seconds));
    }
    // With no new path to measure, remaining_ keeps its last value.
    if (!wantsDestination_ || arrived_ || state.pathPending || !state.hasPath) {
        if (wantsDestination_ && !state.pathPending && !state.hasPath && !arrived_ && !stopped_) {
            status_ = PathStatus::Invalid;
        }
        return;
    }
    status_ = state.status;
    std::vector<Vec3> corners;
    backend.agentCorners(id_, corners);
    NavPath path{state.status, std::move(corners)};
    remaining_ = path.length();
    // Measured to the end of the path, so a partial path arrives at its last reachable corner.
    // With stoppingDistance 0 the limit is 0.05 m.
    if (remaining_ <= std::max(stoppingDistance, arrivalTolerance)) {
        arrived_ = true;
        backend.clearTarget(id_);
    }
}

}  // namespace engine
