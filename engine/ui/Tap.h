#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::ui {

// The outcome of a scripted tap, drag or joystick push; `reason` says why it failed:
// "no such widget", "not visible", "not interactable", "covered by <path>".
struct TapResult {
    bool ok = false;
    std::string reason;
    explicit operator bool() const { return ok; }
    static TapResult success() { return {true, {}}; }
    static TapResult failure(std::string why) { return {false, std::move(why)}; }
};

// Scripted pointers go through the same path as mouse and touch: a press and a release at the
// centre of the widget's rect, after checking that nothing covers it there. Callers that run
// scripts report failures (log::error), so they reach the run report.

// A widget by its path from a root object ("Canvas/ObjectivePanel/PlayButton").
TapResult tapPath(Scene& scene, std::string_view path);
// The first visible text widget showing exactly `text` (for buttons, their label).
TapResult tapText(Scene& scene, std::string_view text);
TapResult tapObject(SceneObject& widget);

// A world object by its path, tapped where the main camera sees its origin; fails when it is
// behind the camera or off screen ("not visible"), when the camera ray finds no collider there,
// or when a widget or another object is hit first ("covered by <path>").
TapResult tapWorld(Scene& scene, std::string_view path);

// Presses at the widget's centre, moves by `delta` reference units (y down) in `steps` moves,
// and releases.
TapResult dragPath(Scene& scene, std::string_view path, Vec2 delta, int steps = 8);

// Holds the on-screen joystick at `path` pushed to `axis` (x right, y up, magnitude up to 1)
// until releaseJoystick(); pushing it again moves the same finger.
TapResult holdJoystick(Scene& scene, std::string_view path, Vec2 axis);
TapResult releaseJoystick(Scene& scene, std::string_view path);

// Holds a finger down on the widget at `path` (a control that acts while it is held) until
// releasePath(); holding it again while it is pressed does nothing, and a control that let go
// of the finger (it was hidden) is pressed anew.
TapResult holdPath(Scene& scene, std::string_view path);
TapResult releasePath(Scene& scene, std::string_view path);
// Moves the finger holding the widget at `path` to `offset` pixels from the widget's centre
// (x right, y down): a drag along a control that follows the finger; fails when it is not held.
TapResult slideHeld(Scene& scene, std::string_view path, Vec2 offset);

// The path of an object from its root, as findPath() takes it.
std::string pathOf(const SceneObject& object);

}  // namespace engine::ui
