#pragma once

#include "engine/core/Component.h"

namespace starmane {

// A trigger that starts the running side activity over when the unicorn enters it (a runner
// that left its track). Without a menu manager there is no choice to start again.
class RestartSideActivityManager : public engine::Component {
  public:
    void triggerEnter(engine::SceneObject& other) override;

  private:
    bool restarting_ = false;
};

}  // namespace starmane
