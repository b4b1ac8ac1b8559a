/*
 * Checks the on-screen marker that points at a target, first as plain arithmetic and then inside a
 * running scene. The arithmetic tests pass a projected point straight to the placing function and
 * compare the marker's centre with the expected one. The scene tests move or hide a target in
 * front of a real camera, step a frame and read back the marker's rectangle, its distance text and
 * whether it is shown.
 */
#include "game/level/MissionWaypoint.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace starmane::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// A 40 pixel marker has its centre kept half its size from the edges, so on this screen x stays
// within 20 to 1260 and y within 20 to 700.
const Vec2 kScreen{1280.f, 720.f};
const Vec2 kMarker{40.f, 40.f};

TEST(WaypointMarkerTest, StaysOnScreenAndFlipsForTargetsBehind) {
    struct Case {
        const char* what;
        Vec2 projected;
        bool behind;
        float hight;
        Vec2 expected;
    };
    // The height value is space kept free at the top: with 100 the smallest y becomes 100 + 20 =
    // 120. A target behind goes to the side opposite its projection, so x 300 ends at 1260 and x
    // 900 at 20. Its y is only limited, not mirrored: -5000 with 50 kept free gives 70.
    const Case cases[] = {
        {"in front, inside", {600.f, 300.f}, false, 0.f, {600.f, 300.f}},
        {"in front, off the left", {-300.f, 300.f}, false, 0.f, {20.f, 300.f}},
        {"in front, off the right", {1900.f, 300.f}, false, 0.f, {1260.f, 300.f}},
        {"in front, below the screen", {600.f, 2000.f}, false, 0.f, {600.f, 700.f}},
        {"in front, above the kept space", {600.f, 10.f}, false, 100.f, {600.f, 120.f}},
        {"behind, projected left", {300.f, 300.f}, true, 0.f, {1260.f, 300.f}},
        {"behind, projected right", {900.f, 300.f}, true, 0.f, {20.f, 300.f}},
        {"behind, far below", {300.f, -5000.f}, true, 50.f, {1260.f, 70.f}},
    };
    for (const Case& c : cases) {
        const Vec2 at = placeWaypointMarker(c.projected, c.behind, kMarker, kScreen, c.hight);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.what;
    }
}

TEST(WaypointMarkerTest, AScreenSmallerThanTheMarkerCentresIt) {
    // Half the marker is 50, so the limits would be 50 and 60 - 50 = 10, a lower bound above the
    // upper one. The middle of the screen, 30, is the answer then.
    const Vec2 at = placeWaypointMarker({5.f, 5.f}, false, {100.f, 100.f}, {60.f, 60.f}, 0.f);
    EXPECT_FLOAT_EQ(at.x, 30.f);
    EXPECT_FLOAT_EQ(at.y, 30.f);
}

TEST(WaypointMarkerTest, DistanceTextIsWholeMetresAndAQuote) {
    EXPECT_EQ(waypointMeterText(0.f), "0\"");
    // The fraction is cut off, not rounded: 12.9 reads as 12.
    EXPECT_EQ(waypointMeterText(12.9f), "12\"");
    EXPECT_EQ(waypointMeterText(250.f), "250\"");
}

// A camera at the origin looking along +z and a marker on a canvas.
class MissionWaypointTest : public SceneTest {
  protected:
    MissionWaypointTest() {
        engine::ui::UiSystem::install(engine());
        camera_ = &scene().createObject("Camera");
        camera_->setTag("MainCamera");
        camera_->addComponent<engine::render::Camera>();
        engine::SceneObject& canvas = engine::ui::widgets::canvas(scene());
        auto& marker = engine::ui::widgets::image(canvas, "Marker", {{0.f, 0.f}, {40.f, 40.f}, {}});
        auto& meter = engine::ui::widgets::text(marker.object(), "Meter", "");
        target_ = &scene().createObject("Target");
        // The component sits on the canvas and not on the marker, so switching the marker off does
        // not switch off the code that has to show it again. The meter is a child of the marker
        // and disappears with it.
        waypoint_ = &canvas.addComponent<MissionWaypoint>();
        waypoint_->img = engine::handleTo(marker);
        waypoint_->meter = engine::handleTo(meter);
        waypoint_->target = target_->handle();
        step();
    }

    // Steps a frame first, so a position set just before the call is already taken into account.
    Vec2 markerCentre() {
        step();  // placed after this frame's moves, laid out at its end
        return waypoint_->img->rectTransform()->screenRect().center();
    }

    // Plain pointers to objects the scene owns; target_ must not be used once a test has destroyed
    // it.
    engine::SceneObject* camera_ = nullptr;
    engine::SceneObject* target_ = nullptr;
    MissionWaypoint* waypoint_ = nullptr;
};

TEST_F(MissionWaypointTest, PointsAtTheTargetAndShowsItsDistance) {
    target_->transform().setPosition({0.f, 0.f, 30.f});
    const Vec2 ahead = markerCentre();
    // Straight ahead projects to the middle of the 1280 by 720 screen, and 30 units away reads as
    // 30.
    EXPECT_NEAR(ahead.x, 640.f, 1.f);
    EXPECT_NEAR(ahead.y, 360.f, 1.f);
    EXPECT_EQ(waypoint_->meter->text, "30\"");

    // Dividing by a negative depth mirrors the projection, so without the flip a target behind on
    // the left would send the player right.
    target_->transform().setPosition({-10.f, 0.f, -30.f});  // behind, to the left
    EXPECT_NEAR(markerCentre().x, 20.f, 1.f) << "the left edge";
    target_->transform().setPosition({10.f, 0.f, -30.f});  // behind, to the right
    EXPECT_NEAR(markerCentre().x, 1260.f, 1.f) << "the right edge";
    // Distance and depth are both zero here, which could turn the projection into infinity or NaN.
    // No position is prescribed, only that it is finite.
    target_->transform().setPosition({0.f, 0.f, 0.f});  // at the camera itself
    const Vec2 onTop = markerCentre();
    EXPECT_TRUE(std::isfinite(onTop.x) && std::isfinite(onTop.y));
    EXPECT_EQ(waypoint_->meter->text, "0\"");
}

TEST_F(MissionWaypointTest, WithoutAnActiveTargetTheMarkerHides) {
    engine::SceneObject& holder = scene().createObject("Holder");
    target_->transform().setParent(&holder.transform());
    target_->transform().setPosition({0.f, 0.f, 30.f});
    struct Case {
        const char* what;
        std::function<void()> lose;
        std::function<void()> restore;
    };
    // Switching off the parent leaves the target's own flag on, so the marker has to follow the
    // whole hierarchy. Each case undoes its own change, so the next one starts from a visible
    // marker.
    const Case cases[] = {
        {"no target", [&] { waypoint_->target.reset(); },
         [&] { waypoint_->target = target_->handle(); }},
        {"the target switched off", [&] { target_->setActive(false); },
         [&] { target_->setActive(true); }},
        {"its parent switched off", [&] { holder.setActive(false); },
         [&] { holder.setActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.lose();
        step();
        EXPECT_FALSE(waypoint_->img->object().activeSelf());
        c.restore();
        step();
        EXPECT_TRUE(waypoint_->img->object().activeSelf());
    }
    // Comes last because it cannot be undone. The waypoint still holds its handle to the destroyed
    // object and has to treat it like no target.
    scene().destroy(*target_);
    step();
    EXPECT_FALSE(waypoint_->img->object().activeSelf()) << "the target destroyed";
}

}  // namespace
}  // namespace starmane::testing
