#pragma once

#include "engine/ui/Selectable.h"

namespace starmane {

// The run bonus levels' run button: held, the unicorn runs; dragged sideways while held, it
// slides; let go, it stops. It drives the level's controls.
class RunButton : public engine::ui::Selectable {
  public:
    std::uint8_t pointerCapabilities() const override {
        return engine::ui::WantsPress | engine::ui::WantsDrag;
    }
    void pointerDown(const engine::ui::PointerEvent& event) override;
    void pointerUp(const engine::ui::PointerEvent& event) override;
    void drag(const engine::ui::PointerEvent& event) override;
};

}  // namespace starmane
