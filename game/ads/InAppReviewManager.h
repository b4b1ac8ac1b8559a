#pragma once

#include "engine/core/Component.h"

namespace starmane {

// Asks the platform for its in-app review flow and launches it; stops quietly when the
// platform cannot offer one. Sits beside the ad controller.
class InAppReviewManager : public engine::Component {
  public:
    void StartReview();
    // True while a flow was asked for or runs.
    bool reviewing() const { return reviewing_; }

  private:
    engine::Sequence review();
    bool reviewing_ = false;
};

}  // namespace starmane
