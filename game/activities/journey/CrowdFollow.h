#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace engine {
class NavMeshAgent;
}

namespace starmane {

// A follower that carries a group (a herd, a crowd of friends) along a path on its agent: it
// heads for the children of `parentPath` one after the other, pausing `staytime` at each, and
// loops back to the first, or stops at the last with `NotBool`. Shown, it walks; hidden (or
// stopped by the act), it stands. Every animator of the group walks and rests with it.
class CrowdFollow : public engine::Component {
  public:
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::SceneObject> parentPath;
    int i = 0;
    float pointDistance = 1.f;
    float speed = 3.f;
    float staytime = 1.f;
    float starttime = 0.f;
    bool ContinueRun = true;
    // Stops at the last point instead of looping.
    bool NotBool = false;
    bool startrun = false;
    bool lock1 = false;

    // The points: the path object itself first, then its children.
    const std::vector<engine::Handle<engine::SceneObject>>& points() const { return points_; }
    // Stopped for good at the last point (with NotBool).
    bool arrived() const { return arrived_; }

    void activated() override;
    void deactivated() override;
    void started() override;
    void frame() override;

  private:
    void advance();
    void stand();
    void setMagnitude(float value);

    std::vector<engine::Handle<engine::SceneObject>> points_;
    engine::SequenceHandle stay_;
    bool arrived_ = false;
};

}  // namespace starmane
