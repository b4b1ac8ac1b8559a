/*
 * Drives a third-person camera around a tagged unicorn and checks its angles, its distance and the
 * target it follows. The fixture installs physics, builds the unicorn and a camera rig with fixed
 * settings, and switches off look input and the player search, so a test turns on just the one it
 * needs. Angles are checked straight after RotateCamera, while positions need stepped time because
 * the camera takes a while to settle. Walls are real colliders that the camera has to find by
 * itself.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"
#include "game/unicorn/vThirdPersonCamera2.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/StoreTest.h"

#include <cmath>

using starmane::vThirdPersonCamera2;

namespace {

constexpr int kUnicornLayer = 8;

class FollowCameraTest : public starmane::testing::StoreTest {
  protected:
    FollowCameraTest() {
        platform::installPhysics(engine());
        unicorn = &scene().createObject("Unicorn");
        unicorn->setTag("Player");
        unicorn->setLayer(kUnicornLayer);
        // Its own body must never push the camera.
        auto& body = unicorn->addComponent<engine::BoxCollider>();
        body.size = {1.f, 2.f, 2.f};
        body.center = {0.f, 1.f, 0.f};
        engine::SceneObject& rig = scene().createObject("Follow Camera");
        rig.addComponent<engine::VirtualCamera>();
        camera = &rig.addComponent<vThirdPersonCamera2>();
        // The mask has bit 8 cleared and every other bit set, so the unicorn's layer is skipped
        // while a wall on another layer still blocks.
        camera->cullingLayer = ~(1u << kUnicornLayer);
        camera->defaultDistance = 6.f;
        camera->height = 2.f;
        // With both switched off, neither stray input nor a search by tag can change the angles or
        // the target that a test has set.
        camera->readLookInput = false;
        camera->followPlayer = false;
        camera->SetMainTarget(unicorn);
    }

    // A thin wall across the camera's way back, its near face `gap` behind the unicorn.
    engine::SceneObject& wallBehind(float gap) {
        engine::SceneObject& wall = scene().createObject("Wall");
        // The box is 0.2 thick, so its centre sits 0.1 beyond the gap: a gap of 3 puts the centre
        // at z = -3.1 and the near face at -3.
        wall.transform().setPosition({0.f, 2.f, -gap - 0.1f});
        wall.addComponent<engine::BoxCollider>().size = {10.f, 10.f, 0.2f};
        return wall;
    }

    engine::SceneObject* unicorn = nullptr;
    vThirdPersonCamera2* camera = nullptr;
};

// Pitch is clamped and yaw is wrapped. A pitch of 70 with y = -10 would reach 100 and stops at 80,
// and -30 with y = 10 would reach -60 and stops at -40. A yaw of 350 plus 30 is 380, which becomes
// 20, and -350 minus 30 becomes -20, so the sign is kept.
TEST_F(FollowCameraTest, LookInputTurnsWithinThePitchLimitsAndWrapsTheYaw) {
    struct Case {
        const char* what;
        float pitch, yaw, x, y;
        bool locked;
        float expectedPitch, expectedYaw;
    };
    // Sensitivity 3: x turns the yaw by 3x, y lowers the pitch by 3y.
    const Case cases[] = {
        {"no input", 10.f, 20.f, 0.f, 0.f, false, 10.f, 20.f},
        {"turns", 10.f, 20.f, 2.f, 1.f, false, 7.f, 26.f},
        {"pitch above the limit", 70.f, 0.f, 0.f, -10.f, false, 80.f, 0.f},
        {"pitch below the limit", -30.f, 0.f, 0.f, 10.f, false, -40.f, 0.f},
        {"yaw past a turn", 0.f, 350.f, 10.f, 0.f, false, 0.f, 20.f},
        {"yaw past a turn backwards", 0.f, -350.f, -10.f, 0.f, false, 0.f, -20.f},
        {"locked follows the target", 10.f, 20.f, 5.f, 5.f, true, 0.f, 90.f},
    };
    // This heading matters only to the locked case, where the camera takes pitch 0 and yaw 90 from
    // the target and the input leaves the angles alone. movementSpeed still records that input,
    // with y negated.
    unicorn->transform().setEulerAngles({0.f, 90.f, 0.f});
    for (const Case& c : cases) {
        camera->mouseY = c.pitch;
        camera->mouseX = c.yaw;
        camera->lockCamera = c.locked;
        camera->RotateCamera(c.x, c.y);
        EXPECT_NEAR(camera->mouseY, c.expectedPitch, 1e-3f) << c.what;
        EXPECT_NEAR(camera->mouseX, c.expectedYaw, 1e-3f) << c.what;
        EXPECT_EQ(camera->movementSpeed, engine::Vec2(c.x, -c.y)) << c.what;
    }
}

TEST_F(FollowCameraTest, DragsOverTheLookPadTurnTheCamera) {
    engine::Input& input = engine::Input::install(engine());
    camera->readLookInput = true;
    // The yaw is read after a first step, so whatever that step does to it is not mistaken for the
    // drag.
    step();
    const float yaw = camera->mouseX;
    input.addLookDelta({100.f, 0.f});
    step(3);
    // 100 pixels are 10 look units, 30 degrees at sensitivity 3.
    EXPECT_NEAR(camera->mouseX, yaw + 30.f, 1e-3f);
    // The angles change within a few frames, but the camera's position needs longer to swing round
    // to them.
    stepSeconds(1.0);
    // Negating the offset gives the direction from camera to unicorn. A camera at (0, 0, -6)
    // yields atan2(0, 6), which is a yaw of 0.
    const engine::Vec3 behind = camera->transform().position() - unicorn->transform().position();
    EXPECT_NEAR(glm::degrees(std::atan2(-behind.x, -behind.z)), yaw + 30.f, 1.f)
        << "the camera went round with the look";
}

TEST_F(FollowCameraTest, AWallBehindPullsTheCameraInFrontOfItAndLettingGoRestoresTheDistance) {
    stepSeconds(1.0);
    EXPECT_NEAR(camera->distance, 6.f, 0.05f) << "nothing in the way";
    EXPECT_NEAR(camera->transform().position().z, -6.f, 0.1f);

    engine::SceneObject& wall = wallBehind(3.f);
    stepSeconds(0.5);
    // The corner rays reach the wall a hair past 3 m; the camera keeps 0.2 m off it.
    EXPECT_NEAR(camera->distance, 2.8f, 0.05f);
    EXPECT_GT(camera->transform().position().z, -3.f) << "never behind the wall";

    // With the wall gone the camera must go back to its default distance by itself, so the
    // shortened distance may not overwrite the default.
    scene().destroy(wall);
    stepSeconds(1.0);
    EXPECT_NEAR(camera->distance, 6.f, 0.05f);
}

TEST_F(FollowCameraTest, AWallAtTheUnicornsBackNeverPutsTheCameraInFrontOfIt) {
    // The gap is smaller than the 0.2 m the camera keeps off a wall. 0.1 - 0.2 would be negative
    // and put the camera ahead of the unicorn, so the distance has to stop at 0.
    wallBehind(0.1f);
    // Each frame is checked, because a camera that jumped forward briefly and came back would pass
    // a check made only at the end.
    for (int i = 0; i < 60; ++i) {
        step();
        ASSERT_GE(camera->distance, 0.f);
        ASSERT_LE(camera->transform().position().z, unicorn->transform().position().z + 1e-4f)
            << "the camera stays behind the unicorn";
    }
}

TEST_F(FollowCameraTest, RetargetingKeepsOneLookAtHelper) {
    engine::SceneObject& other = scene().createObject("Other");
    other.transform().setPosition({10.f, 0.f, 0.f});
    engine::SceneObject* helper = camera->lookAtHelper();
    ASSERT_NE(helper, nullptr);
    // The count is taken once the helper exists, so any extra helper made by the six retargets
    // below would show up as a higher number.
    const std::size_t objects = scene().objectCount();
    for (int i = 0; i < 3; ++i) {
        camera->SetMainTarget(&other);
        camera->SetMainTarget(unicorn);
    }
    EXPECT_EQ(camera->lookAtHelper(), helper);
    EXPECT_EQ(scene().objectCount(), objects);

    camera->SetTarget(&other);
    stepSeconds(0.5);
    EXPECT_NEAR(camera->transform().position().x, 10.f, 0.1f) << "follows the new target";
    camera->SetTarget(nullptr);
    stepSeconds(0.5);
    EXPECT_NEAR(camera->transform().position().x, 0.f, 0.1f) << "back to the main target";
}

// The hint is reached through the level hub, its HUDObject and then LookPadTut, so the first call,
// made before a hub exists, must leave it showing. After that a non-zero look is needed to hide it
// and store the flag.
TEST_F(FollowCameraTest, TheFirstLookWhileTheHintShowsCompletesTheLookTutorial) {
    engine::SceneObject& hudObject = scene().createObject("HUD_Main");
    auto& hud = hudObject.addComponent<starmane::HUDScript>();
    engine::SceneObject& hint = scene().createObject("LookPadTut", &hudObject);
    hud.LookPadTut = hint.handle();
    camera->RotateCamera(1.f, 0.f);
    EXPECT_TRUE(hint.activeSelf()) << "no level hub, no tutorial";

    auto& hub = scene().createObject("GameManager").addComponent<starmane::GameManagerScript>();
    hub.HUDObject = hudObject.handle();
    camera->RotateCamera(0.f, 0.f);
    EXPECT_TRUE(hint.activeSelf()) << "no input";
    EXPECT_EQ(store().getInt("LookPad_Tutorial"), 0);
    camera->RotateCamera(0.f, 1.f);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_EQ(store().getInt("LookPad_Tutorial"), 1);
    hint.setActive(true);  // shown again by someone else
    camera->lockCamera = true;
    camera->RotateCamera(1.f, 1.f);
    EXPECT_TRUE(hint.activeSelf()) << "a locked camera takes no look";
}

TEST_F(FollowCameraTest, WithoutATargetItTakesTheUnicornOnceItExists) {
    camera->SetMainTarget(nullptr);
    camera->followPlayer = true;
    // Without the tag there is no player to find, so the first step must leave the target empty.
    // Restoring the tag shows that the search is repeated and not made just once.
    unicorn->setTag("Untagged");
    step();
    EXPECT_FALSE(camera->target);
    unicorn->setTag("Player");
    step();
    EXPECT_TRUE(camera->target.refersTo(unicorn));
}

}  // namespace
