/*
 * Puts a camera into a test scene and checks how it maps world points to window pixels, along with
 * its viewport, layer mask and projection matrix. An untouched camera looks along positive z with
 * x to the right. worldToScreen gives an empty result for a point behind the camera, so tests
 * check it before reading a centre.
 */
#include "engine/render/Camera.h"
#include "tests/support/SceneTest.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::render::Camera;

class CameraTest : public starmane::testing::SceneTest {
  protected:
    // Each call adds another object with its own Camera, so a test calls this once and keeps the
    // reference.
    Camera& camera() {
        auto& object = scene().createObject("Camera");
        return object.addComponent<Camera>();
    }
    const Vec2 window{1280.f, 720.f};
};

TEST_F(CameraTest, ProjectsAlongForwardWithXToTheRightAndYUp) {
    Camera& cam = camera();
    const auto centre = cam.worldToScreen({0.f, 0.f, 10.f}, window);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 640.f, 0.01f);
    EXPECT_NEAR(centre->y, 360.f, 0.01f);
    EXPECT_GT(cam.worldToScreen({1.f, 0.f, 10.f}, window)->x, 640.f);
    EXPECT_LT(cam.worldToScreen({0.f, 1.f, 10.f}, window)->y, 360.f) << "screen y grows down";
    EXPECT_FALSE(cam.worldToScreen({0.f, 0.f, -10.f}, window)) << "behind the camera";

    // The top edge of the view at a distance is where the field of view says.
    const float half = std::tan(glm::radians(cam.fieldOfView * 0.5f)) * 10.f;
    EXPECT_NEAR(cam.worldToScreen({0.f, half, 10.f}, window)->y, 0.f, 0.05f);
}

TEST_F(CameraTest, FollowsItsObjectsPose) {
    Camera& cam = camera();
    cam.transform().setPosition({5.f, 2.f, 0.f});
    // This turns the camera towards negative z, against its default direction. The point at z = -3
    // is in front only if the object's rotation is used as well as its position.
    cam.transform().lookAt({5.f, 2.f, -10.f});
    const auto centre = cam.worldToScreen({5.f, 2.f, -3.f}, window);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 640.f, 0.01f);
    EXPECT_NEAR(centre->y, 360.f, 0.01f);
}

TEST_F(CameraTest, ViewportRectPlacesTheViewInPartOfTheWindow) {
    Camera& cam = camera();
    cam.viewport = {0.75f, 0.75f, 0.25f, 0.25f};  // a minimap inset, top right
    const auto centre = cam.worldToScreen({0.f, 0.f, 10.f}, window);
    ASSERT_TRUE(centre);
    // The rect is measured from the bottom left. Its middle is 0.75 + 0.125 = 0.875 across, pixel
    // 1120, and 0.875 up, which is 0.125 down from the top, pixel 90.
    EXPECT_NEAR(centre->x, 1280.f * 0.875f, 0.01f);
    EXPECT_NEAR(centre->y, 720.f * 0.125f, 0.01f);
    EXPECT_FLOAT_EQ(cam.aspectIn(window), 1280.f / 720.f);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera& cam = camera();
    cam.cullingMask = (1u << 0) | (1u << 5);
    // Layers -1 and 32 have no bit in a 32-bit mask, and shifting by them is undefined in C++, so
    // they must be answered without a shift.
    for (const auto& [layer, seen] : std::vector<std::pair<int, bool>>{
             {0, true}, {1, false}, {5, true}, {31, false}, {-1, false}, {32, false}}) {
        EXPECT_EQ(cam.seesLayer(layer), seen) << "layer " << layer;
    }
}

TEST_F(CameraTest, BadClipPlanesAndFieldOfViewStillGiveAUsableProjection) {
    Camera& cam = camera();
    cam.nearClip = -1.f;
    cam.farClip = -5.f;
    cam.fieldOfView = 0.f;
    // A zero aspect and a zero field of view would each put a zero into a divisor of a perspective
    // matrix, giving infinities or NaN.
    const engine::Mat4 projection = cam.projectionMatrix(0.f);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(projection[c][r]));
    }
}

}  // namespace
