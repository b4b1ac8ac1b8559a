#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavigationBackend.h"

#include <vector>

namespace engine {

class Navigation;

// An object walking on the navmesh towards a destination, moved by the Navigation service
// once per frame (at the end of it). Its transform follows the agent; moving the transform by
// hand warps the agent there.
class NavMeshAgent : public Component {
  public:
    float speed = 3.5f;
    float angularSpeed = 120.f;  // degrees per second
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    float radius = 0.5f;
    float height = 2.f;
    bool updateRotation = true;

    // False when the destination is off the mesh (or there is no mesh yet; it is kept and asked
    // for again once one is baked).
    bool setDestination(const Vec3& target);
    const Vec3& destination() const { return destination_; }
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped);
    void resetPath();
    bool warp(const Vec3& position);

    Vec3 velocity() const;
    // Along the path; not to be trusted while pathPending().
    float remainingDistance() const { return remaining_; }
    bool pathPending() const;
    bool hasPath() const;
    PathStatus pathStatus() const;
    bool isOnNavMesh() const { return id_ != noAgent; }
    // Plans a path from the agent to `target` without moving; false if there is none.
    bool calculatePath(const Vec3& target, NavPath& path) const;
    // The corners of the current path, from the agent to its end (for a guide line).
    std::vector<Vec3> pathCorners() const;

    void activated() override;
    void deactivated() override;

  private:
    friend class Navigation;

    Navigation* navigation() const;
    AgentParams params() const;
    void placed(AgentId id);  // on the mesh (again) under a new id
    void unplaced() { id_ = noAgent; }
    void beforeUpdate(NavigationBackend& backend);
    void afterUpdate(NavigationBackend& backend, float seconds);

    AgentId id_ = noAgent;
    AgentParams sent_;
    Vec3 destination_{0.f};
    bool wantsDestination_ = false;
    bool stopped_ = false;
    bool arrived_ = false;
    float remaining_ = 0.f;
    PathStatus status_ = PathStatus::Invalid;
    Vec3 written_{0.f};
};

}  // namespace engine
