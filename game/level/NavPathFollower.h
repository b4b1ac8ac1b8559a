#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class NavMeshAgent;
}

namespace starmane {

// Walks a nav agent through a list of points, one after the other: the next point is asked
// for once the agent is within `pointDistance` of the current one. The remaining distance is
// only read once the agent's path is no longer pending: a fresh path reads 0 until planned.
class NavPathFollower {
  public:
    engine::Handle<engine::NavMeshAgent> agent;
    std::vector<engine::Vec3> points;
    float pointDistance = 1.f;

    // Heads for the first point; false when there is none.
    bool begin();
    // Moves on when the current point is reached; true once the last one was reached.
    bool update();
    bool finished() const { return index_ >= points.size(); }
    std::size_t index() const { return index_; }

  private:
    bool headForCurrent();

    std::size_t index_ = 0;
};

}  // namespace starmane
