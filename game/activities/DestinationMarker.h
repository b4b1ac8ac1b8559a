#pragma once

#include "engine/core/Component.h"

namespace starmane {

// The act's destination: when the unicorn reaches it, the act is won. Acts whose own activity
// is not in the game yet are played as a walk to this marker.
class DestinationMarker : public engine::Component {
  public:
    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
