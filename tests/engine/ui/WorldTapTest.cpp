#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace starmane::testing {
namespace {

namespace ui = engine::ui;

struct Tappable : engine::Component, ui::PointerHandler {
    int clicks = 0;
    std::uint8_t pointerCapabilities() const override { return ui::WantsPress | ui::WantsClick; }
    void pointerClick(const ui::PointerEvent&) override { ++clicks; }
};

// With no picker of its own, the UI casts a physics ray from the main camera.
class WorldTapTest : public PhysicsScene {
  protected:
    WorldTapTest() : ui_(ui::UiSystem::install(engine())) {
        auto& eye = scene().createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0.f, 0.f, -10.f});  // looking along +z at the origin
        eye.addComponent<engine::render::Camera>();
        target_ = &box("Chest", {0.f, 0.f, 0.f}).addComponent<Tappable>();
        step(2);
    }
    void tapAt(engine::Vec2 point) {
        ui_.pointerDown(engine::pointer::mouse, point);
        ui_.pointerUp(engine::pointer::mouse, point);
    }
    ui::UiSystem& ui_;
    Tappable* target_ = nullptr;
};

TEST_F(WorldTapTest, TapsReachObjectsUnderTheCameraRayUnlessAWidgetCoversThem) {
    tapAt({640.f, 360.f});  // the chest is in the middle of the view
    tapAt({100.f, 100.f});  // sky
    EXPECT_EQ(target_->clicks, 1);

    auto& canvas = ui::widgets::canvas(scene(), "Canvas");
    ui::widgets::image(canvas, "Panel", {{0.5f, 0.5f}, {200.f, 200.f}, {}});
    step();
    tapAt({640.f, 360.f});
    EXPECT_EQ(target_->clicks, 1);
    EXPECT_TRUE(ui_.raycast({640.f, 360.f}) != nullptr);
}

}  // namespace
}  // namespace starmane::testing
