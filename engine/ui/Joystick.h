#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine::ui {

enum class JoystickAxes { Both, Horizontal, Vertical };

// An on-screen stick: press inside its rect and drag; value() is the offset from the centre
// as a fraction of the rect's radius, x to the right and y up (a stick pushed up moves
// forward). Inside the dead zone it reads zero; beyond it the magnitude is rescaled so the
// output starts at 0 at the dead zone's edge and reaches 1 at the rim.
class Joystick : public Component, public PointerHandler {
  public:
    float deadZone = 0.1f;
    // How far the handle travels, as a fraction of the radius.
    float handleRange = 1.f;
    JoystickAxes axes = JoystickAxes::Both;
    // Moved to follow the finger.
    Handle<RectTransform> handle;
    // The input action whose axis this stick drives ("Move"); empty for none.
    std::string action = "Move";

    Vec2 value() const { return value_; }
    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }
    bool held() const { return held_; }

    // The output for a raw offset (fraction of the radius, y up); pure, for tests and tools.
    Vec2 shape(Vec2 raw) const;

    std::uint8_t pointerCapabilities() const override { return WantsPress | WantsDrag; }
    void pointerDown(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void pointerUp(const PointerEvent& event) override;
    void frame() override;
    void deactivated() override;

  private:
    void follow(Vec2 position);
    void placeHandle(Vec2 raw);

    Vec2 value_{0.f};
    bool held_ = false;
};

// A region that turns drags into a look delta (the camera): delta() is the movement of the
// last frame in pixels times the sensitivity, x to the right and y up.
class TouchPad : public Component, public PointerHandler {
  public:
    float sensitivity = 1.f;
    // The input action whose delta this pad feeds ("Look"); empty for none.
    std::string action = "Look";

    Vec2 delta() const { return delta_; }
    bool held() const { return held_; }

    std::uint8_t pointerCapabilities() const override { return WantsPress | WantsDrag; }
    void pointerDown(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void pointerUp(const PointerEvent& event) override;
    void frame() override;

  private:
    Vec2 pending_{0.f};
    Vec2 delta_{0.f};
    bool held_ = false;
};

}  // namespace engine::ui
