#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/support/SceneTest.h"

namespace starmane::testing {

// A headless engine with the UI installed on a 1280x720 screen and one canvas at the
// reference resolution, so reference units are pixels unless a test resizes the screen.
class UiTest : public SceneTest {
  protected:
    UiTest() : ui_(engine::ui::UiSystem::install(engine())) {
        root_ = &engine::ui::widgets::canvas(scene(), "Canvas");
    }

    engine::ui::UiSystem& ui() { return ui_; }
    engine::SceneObject& canvas() { return *root_; }

    // Lets construction finish and lays out once.
    void settle() {
        step();
        ui_.layout();
    }
    engine::ui::Rect rectOf(const engine::SceneObject& object) const {
        return object.getComponent<engine::ui::RectTransform>()->screenRect();
    }
    void tapAt(engine::Vec2 point, int id = engine::pointer::mouse) {
        ui_.pointerDown(id, point);
        ui_.pointerUp(id, point);
    }

  private:
    engine::ui::UiSystem& ui_;
    engine::SceneObject* root_ = nullptr;
};

}  // namespace starmane::testing
