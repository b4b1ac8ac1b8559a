#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"

namespace starmane {

// The countdown number's beat: it swells and settles again and again while it plays, in game
// time, so a paused game holds it still.
class CountdownPulse : public engine::Component {
  public:
    float scale = 1.25f;
    float seconds = 0.35f;

    void play();
    void stop();
    bool playing() const { return playing_; }

  private:
    engine::tween::TweenRef tween_;
    bool playing_ = false;
};

}  // namespace starmane
