/*
 * Turns reported device events into state that game code polls, and into events for code that
 * reacts at once. Keys, buttons and the mouse go through ButtonState, which notes real changes
 * only; the left mouse button and touches also become pointer events, sent through reportPointer.
 * Actions and axes are worked out from that state on each query, using the bindings added by name.
 * beginFrame ends the previous frame's edges and publishes the wheel and look amounts gathered
 * since the last call, so it must run once per frame, before the state is read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The array's size follows Key::Count, so a row too many does not compile, but a missing one does:
// keyName then gives "?" for that key. Add a row with each new Key.
constexpr std::array<std::pair<std::string_view, Key>, static_cast<std::size_t>(Key::Count)>
    keyNames{{{"space", Key::Space},
              {"enter", Key::Enter},
              {"escape", Key::Escape},
              {"tab", Key::Tab},
              {"backspace", Key::Backspace},
              {"up", Key::Up},
              {"down", Key::Down},
              {"left", Key::Left},
              {"right", Key::Right},
              {"w", Key::W},
              {"a", Key::A},
              {"s", Key::S},
              {"d", Key::D},
              {"q", Key::Q},
              {"e", Key::E},
              {"r", Key::R},
              {"f", Key::F},
              {"p", Key::P},
              {"m", Key::M},
              {"0", Key::Num0},
              {"1", Key::Num1},
              {"2", Key::Num2},
              {"3", Key::Num3},
              {"4", Key::Num4},
              {"5", Key::Num5},
              {"6", Key::Num6},
              {"7", Key::Num7},
              {"8", Key::Num8},
              {"9", Key::Num9},
              {"f1", Key::F1},
              {"f11", Key::F11},
              {"shift", Key::Shift},
              {"ctrl", Key::Ctrl}}};

// A stick's dead zone, with the rest of the range rescaled so output starts at zero.
Vec2 applyDeadZone(Vec2 raw, float deadZone) {
    // Works on the stick's length, not on each axis, so the direction is kept. With a dead zone of
    // 0.15, a length of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and a corner reading longer than
    // 1 is capped at 1.
    const float magnitude = glm::length(raw);
    if (magnitude <= deadZone || magnitude <= 0.f) return Vec2(0.f);
    const float scaled = std::min(1.f, (magnitude - deadZone) / (1.f - deadZone));
    return raw / magnitude * scaled;
}

// Keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71), while a half-pushed stick
// keeps its shorter length.
Vec2 clampLength(Vec2 value) {
    const float length = glm::length(value);
    return length > 1.f ? value / length : value;
}

}  // namespace

// The match is exact and names are lower case, so "Space" gives nullopt.
std::optional<Key> keyFromName(std::string_view name) {
    auto it = std::find_if(keyNames.begin(), keyNames.end(),
                           [name](const auto& entry) { return entry.first == name; });
    if (it == keyNames.end()) return std::nullopt;
    return it->second;
}

std::string_view keyName(Key key) {
    auto it = std::find_if(keyNames.begin(), keyNames.end(),
                           [key](const auto& entry) { return entry.second == key; });
    return it == keyNames.end() ? std::string_view("?") : it->first;
}

// Default bindings; later bind calls add to them and replace nothing. Escape serves both "Back"
// and "Pause", so one press sets off both actions.
Input::Input() {
    bindKey("Jump", Key::Space);
    bindButton("Jump", GamepadButton::South);
    bindKey("Back", Key::Escape);
    bindButton("Back", GamepadButton::East);
    bindButton("Back", GamepadButton::Back);
    bindKey("Pause", Key::Escape);
    bindButton("Pause", GamepadButton::Start);
    bindAxisKeys("Move", Key::A, Key::D, Key::S, Key::W);
    bindAxisKeys("Move", Key::Left, Key::Right, Key::Down, Key::Up);
}

Input::~Input() {
    // Only install sets installedIn_, so an Input created on its own has no engine to leave.
    if (installedIn_) installedIn_->removeSystem(*this);
}

Input& Input::install(Engine& engine) {
    if (Input* existing = engine.service<Input>()) return *existing;
    auto& input = engine.services().emplace<Input, Input>();
    input.installedIn_ = &engine;
    engine.addSystem(input);
    return input;
}

void Input::press(Key key) {
    // A repeated press of a held key changes nothing and raises nothing. The state is updated
    // first, so handlers that poll already see the key held.
    if (state(key).press()) keyChanged.raise(key, true);
}

void Input::release(Key key) {
    if (state(key).release()) keyChanged.raise(key, false);
}

void Input::mouseMove(Vec2 position) {
    mousePosition_ = position;
    // Moves count as pointer moves only during a left-button press; plain hovering just updates
    // the position that the next press will use.
    if (mouse(MouseButton::Left).held) pointerMove(pointer::mouse, position);
}

void Input::mousePress(MouseButton button) {
    const bool changed = mouse_[static_cast<std::size_t>(button)].press();
    if (button == MouseButton::Left && changed) pointerDown(pointer::mouse, mousePosition_);
}

void Input::mouseRelease(MouseButton button) {
    const bool changed = mouse_[static_cast<std::size_t>(button)].release();
    if (button == MouseButton::Left && changed) pointerUp(pointer::mouse, mousePosition_);
}

void Input::touchDown(int finger, Vec2 position) {
    // Drops an entry left from an earlier touch of the same finger, so touches_ holds one per
    // finger at most.
    std::erase_if(touches_, [finger](const Touch& t) { return t.finger == finger; });
    touches_.push_back({finger, position});
    pointerDown(pointer::firstTouch + finger, position);
}

void Input::touchMove(int finger, Vec2 position) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [finger](const Touch& t) { return t.finger == finger; });
    // A move for a finger that is not down is ignored, so no pointer moves without a touchDown
    // before it.
    if (it == touches_.end()) return;
    it->position = position;
    pointerMove(pointer::firstTouch + finger, position);
}

void Input::touchUp(int finger, Vec2 position) {
    const auto removed =
        std::erase_if(touches_, [finger](const Touch& t) { return t.finger == finger; });
    // Only a tracked finger is released, so a second touchUp sends no second pointer event.
    if (removed > 0) pointerUp(pointer::firstTouch + finger, position);
}

void Input::reportPointer(const PointerInput& input) {
    pointers.raise(input);
}

void Input::gamepadPress(GamepadButton button) {
    if (pad(button).press()) gamepadChanged.raise(button, true);
}

void Input::gamepadRelease(GamepadButton button) {
    if (pad(button).release()) gamepadChanged.raise(button, false);
}

void Input::gamepadAxis(GamepadAxis axis, float value) {
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // Values are stored without the dead zone and with y down; stick() applies both corrections
    // when an axis is read.
    padAxes_[static_cast<std::size_t>(axis)] = std::clamp(value, trigger ? 0.f : -1.f, 1.f);
}

void Input::bindKey(std::string action, Key key) {
    actions_[std::move(action)].keys.push_back(key);
}

void Input::bindButton(std::string action, GamepadButton button) {
    actions_[std::move(action)].buttons.push_back(button);
}

void Input::bindAxisKeys(std::string axis, Key left, Key right, Key down, Key up) {
    axisKeys_[std::move(axis)].push_back({left, right, down, up});
}

template <class Test>
bool Input::anyBound(std::string_view action, Test&& test) const {
    // An unknown action reads as not pressed, the same as an idle one, so a misspelled name shows
    // no error.
    auto it = actions_.find(action);
    if (it == actions_.end()) return false;
    for (Key key : it->second.keys) {
        if (test(state(key))) return true;
    }
    for (GamepadButton button : it->second.buttons) {
        if (test(pad(button))) return true;
    }
    return false;
}

bool Input::actionHeld(std::string_view action) const {
    return anyBound(action, [](const ButtonState& s) { return s.held; });
}
bool Input::actionDown(std::string_view action) const {
    // Each bound input counts by itself: pressing controller south while space is held makes
    // "Jump" go down again, and actionUp can be true while another input still holds the action.
    return anyBound(action, [](const ButtonState& s) { return s.down; });
}
bool Input::actionUp(std::string_view action) const {
    return anyBound(action, [](const ButtonState& s) { return s.up; });
}

Vec2 Input::stick(GamepadAxis x, GamepadAxis y) const {
    // Devices report y down; actions read y up (forward).
    return applyDeadZone(Vec2(gamepadAxisValue(x), -gamepadAxisValue(y)), stickDeadZone);
}

Vec2 Input::axis(std::string_view name) const {
    Vec2 value(0.f);
    if (auto it = axisKeys_.find(name); it != axisKeys_.end()) {
        for (const AxisKeys& keys : it->second) {
            value.x += (keyHeld(keys.right) ? 1.f : 0.f) - (keyHeld(keys.left) ? 1.f : 0.f);
            value.y += (keyHeld(keys.up) ? 1.f : 0.f) - (keyHeld(keys.down) ? 1.f : 0.f);
        }
        // Two key sets may push the same way: A and Left together give -2, which is cut to -1 here
        // so that a stick pushed fully right can still cancel them.
        value = glm::clamp(value, Vec2(-1.f), Vec2(1.f));
    }
    if (name == "Move") value += stick(GamepadAxis::LeftX, GamepadAxis::LeftY);
    if (name == "Look") value += look_ + stick(GamepadAxis::RightX, GamepadAxis::RightY);
    if (auto it = virtualAxes_.find(name); it != virtualAxes_.end()) value += it->second;
    // "Look" is a distance in pixels, so limiting its length to 1 would flatten fast drags. Every
    // other axis is a direction with strength.
    return name == "Look" ? value : clampLength(value);
}

void Input::setVirtualAxis(std::string_view axis, Vec2 value) {
    // Searching by view first means that a control reporting every frame builds a string only for
    // its first value.
    auto it = virtualAxes_.find(axis);
    if (it == virtualAxes_.end()) {
        virtualAxes_.emplace(std::string(axis), value);
    } else {
        it->second = value;
    }
}

void Input::beginFrame() {
    // Edges reported before this frame began were seen by the previous frame's readers.
    for (auto& s : keys_) s.clearEdges();
    for (auto& s : mouse_) s.clearEdges();
    for (auto& s : pad_) s.clearEdges();
    // Wheel steps and look deltas add up between calls and show for one frame: steps of 1 and 2
    // read as 3, then as 0. Unlike button edges, amounts reported after this call are seen only
    // after the next one.
    wheel_ = std::exchange(wheelPending_, 0.f);
    look_ = std::exchange(lookPending_, Vec2(0.f));
}

}  // namespace engine
