#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

// The common part of every control: the interactable flag (its own and its canvas groups'),
// the pressed state, and the look that follows them (a tint on the target graphic and an
// optional press scale of the object).
class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;
    // Tinted by state; the object's own graphic when left empty.
    Handle<Graphic> targetGraphic;
    Color normalTint{1.f};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    // The object's scale while pressed, relative to its scale at rest (1: no change).
    float pressScale = 1.f;
    // While it cannot be used, the control is drawn grey with everything on it (label, icons),
    // so it never looks like one to tap.
    bool greysWhenDisabled = true;

    // Its own flag and every canvas group above it allow interaction.
    bool isInteractable() const;
    bool pressed() const { return pressed_; }

    std::uint8_t pointerCapabilities() const override { return WantsPress | WantsClick; }
    void pointerDown(const PointerEvent& event) override;
    void pointerUp(const PointerEvent& event) override;

    void activated() override;
    void deactivated() override;
    void afterFrame() override { refreshLook(); }

  protected:
    // Applies the tint and scale of the current state.
    void refreshLook();

  private:
    Graphic* lookTarget() const;

    bool pressed_ = false;
    bool scaled_ = false;
    Vec3 restScale_{1.f};
};

class Button : public Selectable {
  public:
    Event<> onClick;

    // What a tap does; ignored while not interactable.
    void click();
    void pointerClick(const PointerEvent&) override { click(); }
};

}  // namespace engine::ui
