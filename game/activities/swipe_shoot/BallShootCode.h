#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"

#include <string>

namespace starmane {

class SwipeScreen;

// Marks the shooting game's ball; it reacts to nothing itself.
class BallScript : public engine::Component {};

// The shooting game: the camera stands behind the ball, each swipe kicks it, and the targets it
// hits count; after each shot the ball comes back to `BallPosition`, and once `TargetHits`
// targets were hit the act is won (at the end of that shot).
class BallShootCode : public engine::Component {
  public:
    int TargetHits = 5;
    engine::Handle<engine::SceneObject> CamPosition;
    engine::Handle<engine::SceneObject> Ball;
    engine::Handle<engine::SceneObject> BallPosition;
    engine::Handle<SwipeScreen> swipeScreen;
    float NextShootTime = 2.f;
    // The statement the act is won with.
    std::string ActStatement;

    // A target was hit.
    void targetHit();
    int hits() const { return counter_; }
    // After a kick: in `NextShootTime`, the next shot or the win.
    void CallResetShoot();

    void started() override;

  private:
    engine::Sequence ResetShoot();
    engine::Sequence Win();
    void putBallBack();

    int counter_ = 0;
    bool won_ = false;
};

}  // namespace starmane
