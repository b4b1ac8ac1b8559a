#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Pointer.h"

#include <optional>

namespace engine {
namespace render {
class Camera;
}
namespace ui {
class Slider;
}
}  // namespace engine

namespace starmane {

// The bath's hose: the point aimed at follows the finger (or the mouse) on the aim surfaces,
// the hose turns smoothly towards it, and the spray runs while the finger is down on the touch
// area this sits on. Once the bath is over, the controls close and a press only hides the spray.
class MoveTarget : public engine::Component, public engine::ui::PointerHandler {
  public:
    engine::Handle<engine::render::Camera> mainCamera;
    // The layers the aim ray can hit.
    unsigned layerMask = ~0u;
    // The aim point.
    engine::Handle<engine::SceneObject> Target;
    engine::Handle<engine::SceneObject> Unicorn;
    engine::Handle<engine::SceneObject> WaterNozel;
    engine::Handle<engine::SceneObject> WaterPatricle;
    // The hose's turn speed.
    engine::Handle<engine::ui::Slider> slider;
    float speed = 1.f;
    bool InputControls = false;
    // The touch hint, hidden at the first press.
    engine::Handle<engine::SceneObject> InputTutorial;

    void OnSpeedChange();
    void CloseUserControls();
    // The point on the aim surfaces under a screen point (pixels), if any.
    std::optional<engine::Vec3> aimAt(engine::Vec2 screenPoint) const;
    bool spraying() const;

    std::uint8_t pointerCapabilities() const override {
        return engine::ui::WantsPress | engine::ui::WantsDrag;
    }
    void pointerDown(const engine::ui::PointerEvent& event) override;
    void drag(const engine::ui::PointerEvent& event) override;
    void pointerUp(const engine::ui::PointerEvent& event) override;

    void started() override;
    void frame() override;

  private:
    void showSpray(bool shown);

    // Where the finger is, in pixels; none before the first touch.
    std::optional<engine::Vec2> pointer_;
};

}  // namespace starmane
