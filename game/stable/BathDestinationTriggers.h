#pragma once

#include "engine/core/Component.h"

namespace starmane {

// A wander point of the bath: shown while the unicorn heads for it; when the unicorn walks in,
// it starts the unicorn's action there and hides itself.
class BathDestinationTriggers : public engine::Component {
  public:
    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
