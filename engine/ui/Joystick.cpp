/*
 * Turns pointer drags into input: Joystick drives a virtual axis from the finger's position,
 * TouchPad a look delta from its movement. The stick's pointer calls update value_ at once and
 * frame() repeats it while held; the pad gathers movement in pending_ until frame() publishes it.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace engine::ui {
namespace {

Vec2 clampToUnit(Vec2 value) {
    const float length = glm::length(value);
    return length > 1.f ? value / length : value;
}

void feedAxis(Engine& engine, const std::string& action, Vec2 value) {
    if (action.empty()) return;
    if (auto* input = engine.service<Input>()) input->setVirtualAxis(action, value);
}

}  // namespace

Vec2 Joystick::shape(Vec2 raw) const {
    if (axes == JoystickAxes::Horizontal) raw.y = 0.f;
    if (axes == JoystickAxes::Vertical) raw.x = 0.f;
    raw = clampToUnit(raw);
    const float magnitude = glm::length(raw);
    // Capped below 1 so that the divisor 1 - zone cannot reach zero.
    const float zone = std::clamp(deadZone, 0.f, 0.99f);
    // Also catches a zero offset, which could not be divided by its length below.
    if (magnitude <= zone) return Vec2(0.f);
    // With a dead zone of 0.1, an offset of 0.55 gives 0.45 / 0.9 = 0.5, in the same direction.
    return raw / magnitude * ((magnitude - zone) / (1.f - zone));
}

void Joystick::pointerDown(const PointerEvent& event) {
    held_ = true;
    follow(event.position);
}

void Joystick::drag(const PointerEvent& event) {
    if (held_) follow(event.position);
}

void Joystick::pointerUp(const PointerEvent&) {
    held_ = false;
    value_ = Vec2(0.f);
    placeHandle(Vec2(0.f));
    feedAxis(engine(), action, value_);
}

void Joystick::frame() {
    // Feeds the axis again even when the finger rests and no drag event arrives.
    if (held_) feedAxis(engine(), action, value_);
}

void Joystick::deactivated() {
    if (!held_) return;
    held_ = false;
    value_ = Vec2(0.f);
    // Writes zero so the axis does not keep the last held value.
    feedAxis(engine(), action, value_);
}

void Joystick::follow(Vec2 position) {
    const auto* rect = object().getComponent<RectTransform>();
    if (!rect) return;
    const Rect& area = rect->screenRect();
    // Half the shorter side; the lower bound avoids dividing by zero for an empty rect.
    const float radius = std::max(std::min(area.width(), area.height()) * 0.5f, 1e-3f);
    Vec2 raw = (position - area.center()) / radius;
    raw.y = -raw.y;  // screen y is down; the stick's is up
    value_ = shape(raw);
    // The handle gets the offset before the dead zone and axis limits, so it follows the finger
    // even where the output is zero.
    placeHandle(clampToUnit(raw));
    feedAxis(engine(), action, value_);
}

void Joystick::placeHandle(Vec2 raw) {
    RectTransform* knob = handle.get();
    const auto* rect = object().getComponent<RectTransform>();
    if (!knob || !rect) return;
    const Vec2 size = rect->size();
    const float radius = std::min(size.x, size.y) * 0.5f * handleRange;
    knob->setAnchors(Vec2(0.5f), Vec2(0.5f));
    knob->anchoredPosition = Vec2(raw.x, -raw.y) * radius;
}

void TouchPad::pointerDown(const PointerEvent&) {
    held_ = true;
}

void TouchPad::drag(const PointerEvent& event) {
    // Several drags within one frame add up, with y flipped to point up.
    if (held_) pending_ += Vec2(event.delta.x, -event.delta.y) * sensitivity;
}

void TouchPad::pointerUp(const PointerEvent&) {
    held_ = false;
}

void TouchPad::frame() {
    // Taking and clearing the sum together counts each movement once; a frame without drags reads
    // zero.
    delta_ = std::exchange(pending_, Vec2(0.f));
    if (action.empty() || delta_ == Vec2(0.f)) return;
    if (auto* input = engine().service<Input>()) input->addLookDelta(delta_);
}

}  // namespace engine::ui
