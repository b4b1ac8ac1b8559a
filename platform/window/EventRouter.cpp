/*
 * Translates SDL events, one per call to route, into engine input, window toggles and focus or
 * pause changes. Positions from mouse and touch are converted to framebuffer pixels before they
 * reach engine::Input. Two maps persist between events: held fingers to small indices, and open
 * controllers by SDL instance id. Mouse events update Dear ImGui first, and reach the game only
 * when the overlay does not claim the mouse. With no Input service, window events, overlay and
 * fullscreen toggles and controller connections still work.
 */
#include "platform/window/EventRouter.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "platform/window/GameWindow.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace platform {
namespace {

using engine::Key;

// Matches keycodes, not scancodes, so a letter follows the user's keyboard layout rather than its
// physical position. Keys without an entry give an empty result, which the caller drops.
std::optional<Key> keyFor(SDL_Keycode code) {
    static constexpr std::array<std::pair<SDL_Keycode, Key>, 33> keys{{
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_w, Key::W},
        {SDLK_a, Key::A},
        {SDLK_s, Key::S},
        {SDLK_d, Key::D},
        {SDLK_q, Key::Q},
        {SDLK_e, Key::E},
        {SDLK_r, Key::R},
        {SDLK_f, Key::F},
        {SDLK_p, Key::P},
        {SDLK_m, Key::M},
        {SDLK_0, Key::Num0},
        {SDLK_1, Key::Num1},
        {SDLK_2, Key::Num2},
        {SDLK_3, Key::Num3},
        {SDLK_4, Key::Num4},
        {SDLK_5, Key::Num5},
        {SDLK_6, Key::Num6},
        {SDLK_7, Key::Num7},
        {SDLK_8, Key::Num8},
        {SDLK_9, Key::Num9},
        {SDLK_F1, Key::F1},
        {SDLK_F11, Key::F11},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Ctrl},
    }};
    // The table holds the left-hand modifiers; the right-hand ones are folded into the same engine
    // keys here.
    if (code == SDLK_RSHIFT) return Key::Shift;
    if (code == SDLK_RCTRL) return Key::Ctrl;
    for (const auto& [sdl, key] : keys) {
        if (sdl == code) return key;
    }
    return std::nullopt;
}

std::optional<engine::MouseButton> mouseButtonFor(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return engine::MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return engine::MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return engine::MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// SDL names the face buttons by letter and the engine by position, so A becomes South. Buttons
// without a case, such as the stick clicks, give an empty result.
std::optional<engine::GamepadButton> padButtonFor(Uint8 button) {
    using engine::GamepadButton;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

// Sticks and triggers share one SDL event type; an axis without a case gives an empty result and
// is dropped.
std::optional<engine::GamepadAxis> padAxisFor(Uint8 axis) {
    using engine::GamepadAxis;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

// The overlay takes the mouse while it is open and the pointer is over one of its windows.
bool overlayTakesMouse(const GameWindow& window) {
    // The context check has to come before GetIO, which needs a current context. WantCaptureMouse
    // is worked out in NewFrame, so it reflects the latest frame begun.
    return window.overlayVisible() && ImGui::GetCurrentContext() != nullptr &&
           ImGui::GetIO().WantCaptureMouse;
}

}  // namespace

EventRouter::EventRouter(engine::Engine& engine, GameWindow& window)
    : engine_(engine), window_(window) {}

// Closes the pads still connected; those unplugged earlier were closed and erased in controller.
// This has to run before SDL itself is shut down.
EventRouter::~EventRouter() {
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

// Looks the service up on each call instead of keeping a pointer. The result may be null, so the
// handlers check it before use.
engine::Input* EventRouter::input() const {
    return engine_.service<engine::Input>();
}

// Returns false only for SDL_QUIT, which tells the caller to stop; unhandled event types are
// ignored and return true.
bool EventRouter::route(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(event.key);
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            mouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(event.tfinger);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            controller(event);
            break;
        default:
            break;
    }
    return true;
}

void EventRouter::key(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Auto-repeat sends further key-down events while a key is held; without this check F1 and F11
    // would flicker between states.
    if (down && event.repeat == 0) {
        if (event.keysym.sym == SDLK_F11) window_.setFullscreen(!window_.fullscreen());
        if (event.keysym.sym == SDLK_F1) window_.setOverlayVisible(!window_.overlayVisible());
    }
    // Repeats are dropped for the game too, so a held key gives one press. F1 and F11 also have
    // entries in keyFor, so they reach the game after toggling.
    if (input() == nullptr || event.repeat != 0) return;
    const auto mapped = keyFor(event.keysym.sym);
    if (!mapped) return;
    if (down) {
        input()->press(*mapped);
    } else {
        input()->release(*mapped);
    }
}

// Focus and pause are separate switches: focus events call setFocus, while setPaused follows
// minimizing and restoring.
void EventRouter::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.setFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine_.setFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            engine_.setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            engine_.setPaused(false);
            break;
        default:
            break;
    }
}

// Mouse events use window units, which differ from pixels on high-density displays. With an 800 by
// 600 window and a 1600 by 1200 framebuffer, (100, 50) becomes (200, 100).
engine::Vec2 EventRouter::toPixels(engine::Vec2 points) const {
    const glm::ivec2 size = window_.size();
    // A window without area would divide by zero, so the point passes through unscaled.
    if (size.x <= 0 || size.y <= 0) return points;
    return points * engine::Vec2(window_.framebufferSize()) / engine::Vec2(size);
}

void EventRouter::mouse(const SDL_Event& event) {
    // Done before the overlay check and even while the overlay is hidden, so ImGui knows where the
    // pointer is when it decides whether it wants the mouse.
    if (ImGui::GetCurrentContext() != nullptr) {
        ImGuiIO& io = ImGui::GetIO();
        if (event.type == SDL_MOUSEMOTION) {
            const engine::Vec2 p = toPixels({event.motion.x, event.motion.y});
            io.MousePos = ImVec2(p.x, p.y);
        } else if (event.type == SDL_MOUSEWHEEL) {
            // Adds up because several wheel events can arrive between two frames.
            io.MouseWheel += static_cast<float>(event.wheel.y);
        } else if (event.button.button >= 1 && event.button.button <= 3) {
            io.MouseDown[event.button.button - 1] = event.type == SDL_MOUSEBUTTONDOWN;
        }
    }
    if (input() == nullptr || overlayTakesMouse(window_)) return;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL can also report touches as mouse events. ImGui has received this one above, but
            // finger already passes the touch to the game, which would otherwise see it twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            input()->mouseMove(toPixels({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEWHEEL:
            input()->mouseWheel(static_cast<float>(event.wheel.y));
            break;
        // route sends just four event types here, so this case is a button going down or up.
        default: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const auto button = mouseButtonFor(event.button.button);
            if (!button) return;
            // Moves the pointer first, so that the press or release happens at the event's own
            // position.
            input()->mouseMove(toPixels({event.button.x, event.button.y}));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input()->mousePress(*button);
            } else {
                input()->mouseRelease(*button);
            }
        }
    }
}

// Gives a held finger a small stable index in place of SDL's id. If A has 0 and B has 1 and A
// lifts, 0 becomes free: the next finger gets 0 while B keeps 1.
int EventRouter::fingerIndex(SDL_FingerID id, bool release) {
    auto it = fingers_.find(id);
    int index = 0;
    if (it != fingers_.end()) {
        index = it->second;
    } else {
        // The lowest index no held finger uses, so ids stay small.
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [index](const auto& entry) { return entry.second == index; })) {
            ++index;
        }
        fingers_[id] = index;
    }
    // Erased after the index is read, so the touch-up still reports the right one. An id seen for
    // the first time on release gets an index for this one call.
    if (release) fingers_.erase(id);
    return index;
}

void EventRouter::finger(const SDL_TouchFingerEvent& event) {
    if (input() == nullptr) return;
    // SDL gives finger positions as fractions of the window, unlike the mouse, so toPixels is not
    // used: (0.5, 0.25) in a 1600 by 1200 framebuffer is (800, 300).
    const engine::Vec2 position =
        engine::Vec2(event.x, event.y) * engine::Vec2(window_.framebufferSize());
    const int index = fingerIndex(event.fingerId, event.type == SDL_FINGERUP);
    switch (event.type) {
        case SDL_FINGERDOWN:
            input()->touchDown(index, position);
            break;
        case SDL_FINGERMOTION:
            input()->touchMove(index, position);
            break;
        default:
            input()->touchUp(index, position);
            break;
    }
}

// Device changes are handled before the Input check, so pads are opened even while no Input
// service exists.
void EventRouter::controller(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
            // In an added event, which is a device index, but in a removed event it is an instance
            // id. Storing the pad by instance id is what lets the removal find it.
            controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        }
        return;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto it = controllers_.find(event.cdevice.which);
        // A pad that could not be opened has no entry, so its removal does nothing.
        if (it != controllers_.end()) {
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
        }
        return;
    }
    if (input() == nullptr) return;
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (const auto axis = padAxisFor(event.caxis.axis)) {
            // Scales SDL's 16-bit value so that 32767 becomes 1 and 16384 about 0.5. No dead zone
            // is applied here, and no pad id is passed on, so several pads act as one.
            input()->gamepadAxis(*axis, static_cast<float>(event.caxis.value) / 32767.f);
        }
        return;
    }
    if (const auto button = padButtonFor(event.cbutton.button)) {
        if (event.type == SDL_CONTROLLERBUTTONDOWN) {
            input()->gamepadPress(*button);
        } else {
            input()->gamepadRelease(*button);
        }
    }
}

}  // namespace platform
