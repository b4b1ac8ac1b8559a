#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace starmane {

class ChasePath;

// Where a race starts: when the unicorn walks in, it is brought to its place on the line; a
// moment later the rivals set off on their courses, the player steers again, and the finish
// line shows.
class Racing : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> standingPostion;
    // Seconds between two steps of the approach to the standing point.
    float repositonSpeed = 0.f;
    std::vector<engine::Handle<ChasePath>> opponents;
    engine::Handle<engine::SceneObject> finishLine;
    engine::Handle<engine::SceneObject> vfx;
    engine::Handle<engine::SceneObject> jumpbutton;
    // The approach lands on the standing point after this long at most.
    float approachCap = 2.f;
    float startDelay = 1.f;

    bool raceStarted() const { return raceOn_; }

    void triggerEnter(engine::SceneObject& other) override;

  private:
    engine::Sequence lineUp(engine::Handle<engine::SceneObject> unicorn);
    bool entered_ = false;
    bool raceOn_ = false;
};

}  // namespace starmane
