#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerId.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

enum class MouseButton { Left, Right, Middle, Count };

// Named by position, so every controller layout maps the same way.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
// Sticks in [-1, 1] with y down as the devices report it; triggers in [0, 1].
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class PointerPhase { Down, Move, Up, Cancel };

// A pointer as the window or a script reports it, in screen pixels.
struct PointerInput {
    int id = pointer::mouse;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0.f};
};

struct Touch {
    int finger = 0;
    Vec2 position{0.f};
};

// The game's input: keyboard, mouse, touch, a game controller, and named actions over them.
// Backends (the SDL window, the headless script player) report events; game code polls the
// state. Edges ("went down this frame") and the look delta last one frame: events reported
// after a frame's beginFrame belong to that frame.
//
// Actions: "Jump" (space, controller south), "Back" (escape, controller east or back),
// "Pause" (escape, controller start). Axes, x right and y up/forward: "Move" (WASD, arrows,
// left stick, an on-screen joystick), "Look" (right stick, mouse or finger drags over no
// widget, a touch pad; in pixels per frame).
class Input : public EngineSystem {
  public:
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The engine's Input, created on first use: provided as a service and added as a system.
    static Input& install(Engine& engine);

    // Keyboard.
    bool keyHeld(Key key) const { return state(key).held; }
    bool keyDown(Key key) const { return state(key).down; }
    bool keyUp(Key key) const { return state(key).up; }
    void press(Key key);
    void release(Key key);
    // Raised on every change of a key's state (true: went down), for code that reacts to
    // presses rather than polling.
    Event<Key, bool> keyChanged;

    // Mouse; the left button is the pointer `pointer::mouse`.
    void mouseMove(Vec2 position);
    void mousePress(MouseButton button);
    void mouseRelease(MouseButton button);
    void mouseWheel(float steps) { wheelPending_ += steps; }
    Vec2 mousePosition() const { return mousePosition_; }
    bool mouseHeld(MouseButton button) const { return mouse(button).held; }
    bool mouseDown(MouseButton button) const { return mouse(button).down; }
    bool mouseUp(MouseButton button) const { return mouse(button).up; }
    float wheel() const { return wheel_; }

    // Touch; finger n is the pointer `pointer::firstTouch + n`.
    void touchDown(int finger, Vec2 position);
    void touchMove(int finger, Vec2 position);
    void touchUp(int finger, Vec2 position);
    const std::vector<Touch>& touches() const { return touches_; }

    // Any pointer by id (scripted taps use ids from pointer::firstScripted on).
    void pointerDown(int id, Vec2 position) { reportPointer({id, PointerPhase::Down, position}); }
    void pointerMove(int id, Vec2 position) { reportPointer({id, PointerPhase::Move, position}); }
    void pointerUp(int id, Vec2 position) { reportPointer({id, PointerPhase::Up, position}); }
    void pointerCancel(int id) { reportPointer({id, PointerPhase::Cancel, Vec2(0.f)}); }
    // Every pointer event, as it is reported (the UI routes them).
    Event<const PointerInput&> pointers;

    // Game controller.
    void gamepadPress(GamepadButton button);
    void gamepadRelease(GamepadButton button);
    Event<GamepadButton, bool> gamepadChanged;
    void gamepadAxis(GamepadAxis axis, float value);
    bool gamepadHeld(GamepadButton button) const { return pad(button).held; }
    bool gamepadDown(GamepadButton button) const { return pad(button).down; }
    float gamepadAxisValue(GamepadAxis axis) const {
        return padAxes_[static_cast<std::size_t>(axis)];
    }

    // Named actions and axes.
    bool actionHeld(std::string_view action) const;
    bool actionDown(std::string_view action) const;
    bool actionUp(std::string_view action) const;
    Vec2 axis(std::string_view name) const;
    void bindKey(std::string action, Key key);
    void bindButton(std::string action, GamepadButton button);
    // Four keys that push an axis left, right, down (backwards) and up (forwards).
    void bindAxisKeys(std::string axis, Key left, Key right, Key down, Key up);

    // An on-screen control's contribution to an axis ("Move"), held until changed.
    void setVirtualAxis(std::string_view axis, Vec2 value);
    // Adds to this frame's "Look" delta (pixels); a pad or a drag reports as it moves.
    void addLookDelta(Vec2 delta) { lookPending_ += delta; }
    Vec2 lookDelta() const { return look_; }

    // Controller sticks read zero inside this radius.
    float stickDeadZone = 0.15f;

    void beginFrame() override;

  private:
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
        // Both return whether the state changed.
        bool press() {
            const bool changed = !held;
            if (changed) down = true;
            held = true;
            return changed;
        }
        bool release() {
            const bool changed = held;
            if (changed) up = true;
            held = false;
            return changed;
        }
        void clearEdges() { down = up = false; }
    };
    struct ActionBinding {
        std::vector<Key> keys;
        std::vector<GamepadButton> buttons;
    };
    struct AxisKeys {
        Key left, right, down, up;
    };

    const ButtonState& state(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    ButtonState& state(Key key) { return keys_[static_cast<std::size_t>(key)]; }
    const ButtonState& mouse(MouseButton b) const { return mouse_[static_cast<std::size_t>(b)]; }
    const ButtonState& pad(GamepadButton b) const { return pad_[static_cast<std::size_t>(b)]; }
    ButtonState& pad(GamepadButton b) { return pad_[static_cast<std::size_t>(b)]; }
    template <class Test>
    bool anyBound(std::string_view action, Test&& test) const;
    Vec2 stick(GamepadAxis x, GamepadAxis y) const;
    void reportPointer(const PointerInput& input);

    std::array<ButtonState, static_cast<std::size_t>(Key::Count)> keys_{};
    std::array<ButtonState, static_cast<std::size_t>(MouseButton::Count)> mouse_{};
    std::array<ButtonState, static_cast<std::size_t>(GamepadButton::Count)> pad_{};
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> padAxes_{};
    Vec2 mousePosition_{0.f};
    float wheel_ = 0.f;
    float wheelPending_ = 0.f;
    std::vector<Touch> touches_;
    std::map<std::string, ActionBinding, std::less<>> actions_;
    std::map<std::string, std::vector<AxisKeys>, std::less<>> axisKeys_;
    std::map<std::string, Vec2, std::less<>> virtualAxes_;
    Vec2 lookPending_{0.f};
    Vec2 look_{0.f};
    Engine* installedIn_ = nullptr;
};

}  // namespace engine
