#pragma once

#include "engine/core/Component.h"

namespace starmane {

// A launch scene's hand-over: after `waitSeconds` of real time it loads the scene after its
// own in build order, in the background, once.
class LaunchHandover : public engine::Component {
  public:
    double waitSeconds = 2.0;

    void started() override;

  private:
    engine::Sequence handOver();
};

}  // namespace starmane
