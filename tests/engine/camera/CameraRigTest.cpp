/*
 * Tests how a camera brain picks among virtual cameras and moves the main camera's transform, plus
 * screen fades and rays cast from screen points. The fixture builds one main camera with a brain
 * and one target object; tests add shots with a priority, then step the scene and read where the
 * main camera ended up. Changes to shots or the target show up in that position only after a step.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ScreenFade.h"
#include "engine/camera/ScreenRay.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/platform/physics/PhysicsScene.h"

#include <gtest/gtest.h>

namespace starmane::testing {
namespace {

using engine::Vec3;

void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraRigTest : public PhysicsScene {
  protected:
    // Blending is off by default, so a switch of shots shows its final position after a single
    // step. Tests about blending turn it on themselves.
    CameraRigTest() {
        auto& main = scene().createObject("Main Camera");
        main.setTag("MainCamera");
        brain_ = &main.addComponent<engine::CameraBrain>();
        brain_->blendSeconds = 0.f;
        target_ = &scene().createObject("Unicorn");
    }

    // Every shot looks at the target but stays at the given position unless the test also sets its
    // follow handle.
    engine::VirtualCamera& shot(const std::string& name, int priority, const Vec3& at) {
        auto& object = scene().createObject(name);
        object.transform().setPosition(at);
        auto& camera = object.addComponent<engine::VirtualCamera>();
        camera.priority = priority;
        camera.lookAt = target_->handle();
        return camera;
    }
    Vec3 cameraPosition() const { return brain_->transform().position(); }

    engine::CameraBrain* brain_ = nullptr;
    engine::SceneObject* target_ = nullptr;
};

TEST_F(CameraRigTest, TheHighestPriorityCameraIsLive) {
    auto& wide = shot("Wide", 10, {0.f, 5.f, -10.f});
    auto& close = shot("Close", 20, {0.f, 1.f, -2.f});
    step();
    EXPECT_EQ(brain_->liveCamera(), &close);
    EXPECT_TRUE(close.isLive());
    EXPECT_FALSE(wide.isLive());
    expectNear(cameraPosition(), {0.f, 1.f, -2.f});

    // With the higher priority gone, the next step must fall back to the wide shot.
    close.object().setActive(false);
    step();
    EXPECT_EQ(brain_->liveCamera(), &wide);
    expectNear(cameraPosition(), {0.f, 5.f, -10.f});

    auto& tie = shot("Tie", 10, {3.f, 3.f, -3.f});  // same priority, activated later
    step();
    EXPECT_EQ(brain_->liveCamera(), &tie);
    EXPECT_EQ(engine::CameraBrain::live(scene()), brain_);
}

TEST_F(CameraRigTest, FollowsWithAnOffsetInTheTargetsYawAndLooksAtIt) {
    auto& follow = shot("Follow", 10, Vec3{0.f});
    follow.follow = target_->handle();
    // The offset turns with the target's yaw: at 90° (0, 2, -5) becomes (-5, 2, 0), and adding the
    // target's (10, 0, 0) gives (5, 2, 0).
    follow.followOffset = {0.f, 2.f, -5.f};
    follow.lookAtOffset = {0.f, 1.f, 0.f};
    target_->transform().setPosition({10.f, 0.f, 0.f});
    target_->transform().setEulerAngles({0.f, 90.f, 0.f});  // facing +x
    step();
    expectNear(cameraPosition(), {5.f, 2.f, 0.f});
    const Vec3 forward = brain_->transform().forward();
    // The camera at height 2 aims at height 1 five units away, so forward is mostly +x with a
    // slight drop.
    EXPECT_GT(forward.x, 0.9f);
    EXPECT_LT(forward.y, 0.f);  // looking down at the target's head
}

TEST_F(CameraRigTest, DampingLagsBehindAndCatchesUp) {
    auto& follow = shot("Follow", 10, Vec3{0.f});
    follow.follow = target_->handle();
    follow.followOffset = {0.f, 0.f, -5.f};
    follow.positionDamping = 0.5f;
    step();
    // The undamped goal is now z = 10 - 5 = 5. One step must leave the camera short of it, while 5
    // s, ten times the damping, must close the gap.
    target_->transform().setPosition({0.f, 0.f, 10.f});
    step();
    EXPECT_LT(cameraPosition().z, 4.f);
    stepSeconds(5.0);
    EXPECT_NEAR(cameraPosition().z, 5.f, 0.01f);
}

TEST_F(CameraRigTest, SwitchingBlendsFromTheOldShot) {
    brain_->blendSeconds = 1.f;
    shot("A", 10, {0.f, 0.f, -10.f});
    step();
    // The blend runs from x = 0 to x = 10 over 1 s, so halfway it must lie well inside both ends.
    // The wide bounds leave the easing curve open.
    auto& b = shot("B", 20, {10.f, 0.f, -10.f});
    step();
    EXPECT_TRUE(brain_->blending());
    stepSeconds(0.5);
    EXPECT_GT(cameraPosition().x, 2.f);
    EXPECT_LT(cameraPosition().x, 8.f);
    stepSeconds(1.0);
    EXPECT_FALSE(brain_->blending());
    expectNear(cameraPosition(), b.transform().position());
}

TEST_F(CameraRigTest, AvoidsObstaclesBetweenTargetAndCamera) {
    box("Wall", {0.f, 1.f, -3.f}, {10.f, 10.f, 0.5f});
    auto& follow = shot("Follow", 10, Vec3{0.f});
    follow.follow = target_->handle();
    follow.followOffset = {0.f, 1.f, -8.f};
    follow.lookAtOffset = {0.f, 1.f, 0.f};
    follow.avoidObstacles = true;
    step();
    // The wall is 0.5 thick around z = -3, so its face on the target's side is at -2.75. The
    // wanted place at z = -8 is behind it, and the camera has to be pulled in front of that face.
    EXPECT_GT(cameraPosition().z, -3.f + 0.25f);
    EXPECT_LT(cameraPosition().z, 0.f);
}

TEST_F(CameraRigTest, OrbitTurnsAroundTheTargetWithinThePitchLimits) {
    auto& follow = shot("Follow", 10, Vec3{0.f});
    follow.follow = target_->handle();
    follow.followOffset = {0.f, 0.f, -5.f};
    follow.orbitSpeed = 1.f;
    follow.orbit({90.f, 0.f});
    step();
    // A 90° turn at speed 1 swings the offset (0, 0, -5) round to (-5, 0, 0).
    expectNear(cameraPosition(), {-5.f, 0.f, 0.f});
    // Negative vertical input raises the pitch. The limit is checked without a step, so it must
    // hold as soon as the input is given.
    follow.orbit({0.f, -1000.f});
    EXPECT_EQ(follow.orbitPitch(), follow.maxPitch);
}

TEST_F(CameraRigTest, FadeRunsOnRealTimeEvenWhenPaused) {
    auto& fade = brain_->object().addComponent<engine::ScreenFade>();
    // Scaled time now stands still, so the alpha can rise only if the fade counts unscaled
    // seconds.
    time().setTimeScale(0.f);
    fade.fadeOut(1.f);
    stepSeconds(0.5);
    EXPECT_NEAR(fade.alpha(), 0.5f, 0.05f);
    stepSeconds(0.6);
    EXPECT_EQ(fade.alpha(), 1.f);
    EXPECT_FALSE(fade.fading());
    EXPECT_EQ(engine::ScreenFade::find(scene()), &fade);
    // A fade of zero length takes effect at once, without a step.
    fade.fadeIn(0.f);
    EXPECT_EQ(fade.alpha(), 0.f);
}

TEST_F(CameraRigTest, ScreenPointRaysGoThroughTheViewport) {
    auto& eye = scene().createObject("Eye");
    eye.transform().setPosition({0.f, 1.f, 0.f});
    const engine::Vec2 size{800.f, 600.f};
    const auto centre = engine::screenPointRay(eye.transform(), 90.f, size, {400.f, 300.f});
    expectNear(centre.direction, {0.f, 0.f, 1.f});
    expectNear(centre.origin, {0.f, 1.f, 0.f});
    // The top edge at 90° lies 45° up.
    const auto top = engine::screenPointRay(eye.transform(), 90.f, size, {400.f, 0.f});
    // Screen y counts down from the top edge. The 90° is the vertical field of view: were it
    // horizontal, this 800 by 600 view would give y = 0.75 z here.
    EXPECT_NEAR(top.direction.y, top.direction.z, 1e-4f);
    const auto right = engine::screenPointRay(eye.transform(), 90.f, size, {800.f, 300.f});
    EXPECT_GT(right.direction.x, 0.f);
    // The centre ray starts at height 1 and runs along +z, straight at this box, which also proves
    // the ray fits the physics query.
    box("Target", {0.f, 1.f, 5.f});
    EXPECT_TRUE(physics().raycast(centre, 10.f));
}

}  // namespace
}  // namespace starmane::testing
