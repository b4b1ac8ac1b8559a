#pragma once

#include "engine/core/Component.h"

namespace starmane {

// A moment of friendship on the way: where the unicorn walks in, it rears up with joy and neighs,
// and the stick and the jump button come back two seconds later.
class FriendShip : public engine::Component {
  public:
    float seconds = 2.f;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    bool happened_ = false;
};

}  // namespace starmane
