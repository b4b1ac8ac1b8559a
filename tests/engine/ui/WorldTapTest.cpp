/*
 * Taps objects in the 3D scene, first with raw pointer events at a screen point and then by object
 * name with a reason for each failure. Both routes end in the click counter on the chest, which is
 * how a test knows that a tap arrived. The fixture installs the UI, places a camera facing the
 * chest and steps twice before the first tap. Widgets and boxes added later get in the way of the
 * same line of sight.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace starmane::testing {
namespace {

namespace ui = engine::ui;

struct Tappable : engine::Component, ui::PointerHandler {
    int clicks = 0;
    // Asks for press and click, though only the click is handled here.
    std::uint8_t pointerCapabilities() const override { return ui::WantsPress | ui::WantsClick; }
    void pointerClick(const ui::PointerEvent&) override { ++clicks; }
};

// With no picker of its own, the UI casts a physics ray from the main camera.
class WorldTapTest : public PhysicsScene {
  public:
    using PhysicsScene::box;
    using PhysicsScene::scene;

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
        // Down and up come at the same point with the same pointer id and no step between them,
        // which makes one click.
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
    // Centred on the screen, so the tap that reached the chest a moment ago now falls inside this
    // panel.
    ui::widgets::image(canvas, "Panel", {{0.5f, 0.5f}, {200.f, 200.f}, {}});
    step();
    tapAt({640.f, 360.f});
    EXPECT_EQ(target_->clicks, 1);
    // Shows that the widget was found at that point, so the unchanged count isn't just a ray that
    // missed the chest.
    EXPECT_TRUE(ui_.raycast({640.f, 360.f}) != nullptr);
}

TEST_F(WorldTapTest, ScriptedWorldTapsSayWhyTheyFail) {
    struct Case {
        const char* path;
        std::function<void(WorldTapTest&)> arrange;
        const char* reason;  // empty: the tap lands
    };
    const Case cases[] = {
        {"Chest", [](WorldTapTest&) {}, ""},
        {"Nowhere", [](WorldTapTest&) {}, "no such object"},
        {"Behind",
         [](WorldTapTest& t) {
             // The camera is at z = -10 facing +z, so z = -20 is 10 units behind it.
             t.box("Behind", {0.f, 0.f, -20.f});
         },
         "not visible"},
        {"Chest",
         [](WorldTapTest& t) {
             // At z = -3 the crate is 7 units ahead of the camera and the chest 10, so the ray
             // meets the crate first.
             t.box("Crate", {0.f, 0.f, -3.f});
         },
         "covered by Crate"},
        {"Chest",
         [](WorldTapTest& t) {
             auto& canvas = ui::widgets::canvas(t.scene(), "Canvas");
             ui::widgets::image(canvas, "Panel", {{0.5f, 0.5f}, {200.f, 200.f}, {}});
         },
         "covered by Canvas/Panel"},
    };
    int expectedClicks = 0;
    for (const auto& c : cases) {
        c.arrange(*this);
        step(2);
        const ui::TapResult result = ui::tapWorld(scene(), c.path);
        EXPECT_EQ(result.reason, c.reason) << c.path;
        // Only the first case lands, so the expected count goes to 1 and must stay there through
        // the four refusals.
        if (result) ++expectedClicks;
        EXPECT_EQ(target_->clicks, expectedClicks) << c.path;
        // Each case may leave one of these behind. Without the removal, and the steps that follow
        // it, an old crate or panel would still cover the chest in a later case.
        for (const char* name : {"Behind", "Crate", "Canvas"}) {
            if (auto* extra = scene().find(name)) scene().destroy(*extra);
        }
        step(2);
    }
}

}  // namespace
}  // namespace starmane::testing
