#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace starmane {

class BallShootCode;

// A target of the shooting game: the ball that hits it counts once, with a burst, and the
// target goes.
class RewardHit : public engine::Component {
  public:
    engine::Template HitVFX;
    engine::Handle<BallShootCode> shooting;

    bool hit() const { return hit_; }
    void collisionEnter(engine::SceneObject& other) override;

  private:
    bool hit_ = false;
};

}  // namespace starmane
