#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace engine::ui {
class Image;
}

namespace starmane {

// The looks of an act button that draw the eye: the newest open act shines and glows
// ("unlocklevel"), the act a video would open breathes ("unlockad"). The tweens run in real
// time; stopping puts the button back at rest, with or without its shine.
class ActivityButton : public engine::Component {
  public:
    enum class State { Idle, unlockad, unlocklevel };

    // The card whose colour carries the shine.
    engine::Handle<engine::ui::Image> face;
    engine::Color ShineMaterial{0.6f, 0.38f, 0.9f, 1.f};
    // The card's own colour, without the shine.
    engine::Color defaultMaterial{1.f};

    void play(State state);
    void stop();
    // The shine stays through stop(); taking it off gives the card its own colour back.
    void setShine(bool shine);

    State state() const { return state_; }
    bool shining() const { return shining_; }

  private:
    engine::Color restColor() const { return shining_ ? ShineMaterial : defaultMaterial; }

    State state_ = State::Idle;
    bool shining_ = false;
    engine::tween::TweenRef tween_;
};

}  // namespace starmane
