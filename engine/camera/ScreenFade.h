#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

// A full-screen colour layer over the picture (fades to and from black between scenes and
// shots). It runs on real time, so it still moves while the game is paused. The renderer draws
// color() with alpha() over everything but the UI.
class ScreenFade : public Component {
  public:
    Color color{0.f, 0.f, 0.f, 1.f};

    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    // Moves alpha to `target` (clamped to [0, 1]) over `seconds` (at once when 0).
    void fadeTo(float target, float seconds);
    void fadeOut(float seconds) { fadeTo(1.f, seconds); }
    void fadeIn(float seconds) { fadeTo(0.f, seconds); }
    bool fading() const { return alpha_ != target_; }

    // The first active fade layer of the scene, or null.
    static ScreenFade* find(const Scene& scene);

    void frame() override;

  private:
    float alpha_ = 0.f;
    float target_ = 0.f;
    float speed_ = 0.f;  // alpha per second
};

}  // namespace engine
