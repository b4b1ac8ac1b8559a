#pragma once

#include "engine/core/Component.h"

namespace starmane {

// A shield lying in the spider's den: the unicorn walking into it raises its own shield
// (its Stats' PlayerShield) and the pickup goes.
class GetShield : public engine::Component {
  public:
    bool taken() const { return taken_; }
    void triggerEnter(engine::SceneObject& other) override;

  private:
    bool taken_ = false;
};

}  // namespace starmane
