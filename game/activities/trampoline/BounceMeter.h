#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Image;
}

namespace starmane {

class ActivityContext;

// The trampoline's HUD meter: how high the unicorn is above the mat, against the height of the
// highest cloud; the marker keeps the best bounce so far.
class BounceMeter : public engine::Component {
  public:
    engine::Handle<engine::ui::Image> fill;
    engine::Handle<engine::ui::Image> best;
    engine::Handle<ActivityContext> context;
    // The mat's height in the world and the height of the highest cloud above it.
    float matHeight = 0.f;
    float cloudHeight = 6.f;

    float bestHeight() const { return best_; }
    void frame() override;

  private:
    float best_ = 0.f;
};

}  // namespace starmane
