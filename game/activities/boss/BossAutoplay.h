#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Scene;
}
namespace engine::ui {
class Button;
}

namespace starmane::autoplay {

// The HUD's Shoot button, when a player could press it.
engine::ui::Button* shootButton();

// The boss fights' aim, as a player takes it: drags the look pad until the follow camera looks
// at the boss, then presses Shoot.
class BossAim {
  public:
    // One frame: turns the camera toward `target`; once it is ahead and `ready`, presses Shoot.
    // True when a press went through.
    bool aimAndShoot(engine::Scene& scene, const engine::Vec3& target, bool ready);
    const std::string& trouble() const { return trouble_; }

  private:
    std::string trouble_;
};

}  // namespace starmane::autoplay
