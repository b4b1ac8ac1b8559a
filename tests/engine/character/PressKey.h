#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace starmane::testing {

// Presses a key once, inside the next frame, as the window backend does after the input
// system began the frame (a press reported before that would lose its "down" edge).
class PressAtNextFrame : public engine::EngineSystem {
  public:
    PressAtNextFrame(engine::Engine& engine, engine::Key key)
        : engine_(engine), input_(engine::Input::install(engine)), key_(key) {
        engine_.addSystem(*this);
    }
    ~PressAtNextFrame() override { engine_.removeSystem(*this); }
    PressAtNextFrame(const PressAtNextFrame&) = delete;
    PressAtNextFrame& operator=(const PressAtNextFrame&) = delete;

    void beginFrame() override {
        if (!pressed_) input_.press(key_);
        pressed_ = true;
    }

  private:
    engine::Engine& engine_;
    engine::Input& input_;
    engine::Key key_;
    bool pressed_ = false;
};

}  // namespace starmane::testing
