#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace starmane {

// Lines the board up once with what is in front of and behind it: it turns to look from the
// hit behind to the hit in front, upright across its own right. A ray that hits nothing leaves
// the board as it is.
class SurfRotate : public engine::Component {
  public:
    unsigned layerMask = ~0u;
    engine::Vec3 upright{0.f, 1.f, 0.f};

    void started() override;
};

}  // namespace starmane
