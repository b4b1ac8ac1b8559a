#pragma once

#include "engine/core/Engine.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class Key {
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    Q,
    E,
    R,
    F,
    P,
    M,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F11,
    Shift,
    Ctrl,
    Count
};

// "space", "w", "left", "escape", "f1" …; nullopt for an unknown name.
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

// Keyboard state as game code polls it. Backends (the SDL window, the headless script
// player) report presses and releases; edges ("went down this frame") last one frame.
class Input : public EngineSystem {
  public:
    bool keyHeld(Key key) const { return state(key).held; }
    bool keyDown(Key key) const { return state(key).down; }
    bool keyUp(Key key) const { return state(key).up; }

    void press(Key key);
    void release(Key key);

    // Clears the edges at the start of each frame; events reported after it belong to it.
    void beginFrame() override;

  private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    const KeyState& state(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    KeyState& state(Key key) { return keys_[static_cast<std::size_t>(key)]; }

    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
};

}  // namespace engine
