/*
 * Tests a character that walks, jumps and collides in a simulated physics scene. The fixture puts
 * a hero with a controller and a third-person character on flat ground and lets it settle. Tests
 * then set the movement input or call jump and launch, step the clock and check the resulting
 * position, grounded state, contact log or animator values. Movement input stays in force until it
 * is changed, so tests that reuse the hero clear it between cases.
 */
#include "engine/animation/Animator.h"
#include "engine/character/CharacterController.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/input/Input.h"
#include "tests/engine/character/PressKey.h"
#include "tests/platform/physics/PhysicsScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace starmane::testing {
namespace {

using engine::Vec3;

class CharacterTest : public PhysicsScene {
  protected:
    CharacterTest() {
        ground(200.f);
        auto& object = scene().createObject("Hero");
        object.transform().setPosition({0.f, 0.05f, 0.f});
        controller_ = &object.addComponent<engine::CharacterController>();
        character_ = &object.addComponent<engine::ThirdPersonCharacter>();
        // Keyboard reading is off so that the tests alone decide the movement input.
        character_->readInput = false;
        hero_ = &object;
        stepSeconds(0.2);  // settle on the ground
    }

    // Steps for `seconds` and returns the highest the feet got.
    float highestOver(double seconds) {
        // Starting from the current height means the result is never below where the hero stood at
        // the call.
        float top = position().y;
        const double end = clock().seconds() + seconds;
        while (clock().seconds() < end) {
            step();
            top = std::max(top, position().y);
        }
        return top;
    }
    Vec3 position() const { return hero_->transform().position(); }

    engine::SceneObject* hero_ = nullptr;
    engine::CharacterController* controller_ = nullptr;
    engine::ThirdPersonCharacter* character_ = nullptr;
};

TEST_F(CharacterTest, StandsOnTheGround) {
    EXPECT_TRUE(character_->isGrounded());
    // The controller may keep a gap as wide as its skin between the feet and the ground.
    EXPECT_NEAR(position().y, 0.f, controller_->skinWidth + 1e-3f);
}

TEST_F(CharacterTest, JumpsToTheSetHeightAndLandsAgain) {
    for (float height : {0.5f, 1.5f, 3.f}) {
        SCOPED_TRACE(height);
        character_->jumpHeight = height;
        const float start = position().y;
        character_->jump();
        // The 2.5 s must also cover the fall, since the hero has to be grounded again for the
        // check below and the next jump.
        EXPECT_NEAR(highestOver(2.5) - start, height, 0.1f);
        EXPECT_TRUE(character_->isGrounded());
    }
}

TEST_F(CharacterTest, LaunchThrowsItUpEvenInTheAir) {
    character_->launch(4.f);
    step(6);
    character_->launch(4.f);  // a second pad mid-air
    // Measured from the height at the second launch: it must add 4 units from there, with no extra
    // from the speed left over from the first.
    const float from = position().y;
    EXPECT_NEAR(highestOver(3.0) - from, 4.f, 0.15f);
}

TEST_F(CharacterTest, RunsIntoAThinWallWithoutPassingThrough) {
    box("Wall", {0.f, 1.f, 3.f}, {10.f, 2.f, 0.1f});
    // Even at 100 steps a second this speed covers 0.8 units per step, eight times the wall's
    // thickness, so checking only the end position of a move could miss the wall.
    character_->runningSpeed = 80.f;
    character_->acceleration = 1000.f;
    character_->moveInput = {0.f, 1.f};
    stepSeconds(1.0);
    // The near face is at z = 2.95, and the capsule's centre must stay a radius away from it, with
    // 0.01 of slack.
    EXPECT_LT(position().z, 3.f - 0.05f - controller_->radius + 0.01f);
    EXPECT_GT(position().z, 2.f);
}

TEST_F(CharacterTest, StepsOverLowLedgesButNotHighOnes) {
    struct Case {
        float ledge;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.8f, false}}) {
        SCOPED_TRACE(c.ledge);
        hero_->transform().setPosition({0.f, 0.05f, 0.f});
        // Centred at half its height, the ledge rests on the ground and spans z = 2 to 6. Getting
        // past z = 2.5 therefore means standing on it.
        auto& ledge = box("Ledge", {0.f, c.ledge * 0.5f, 4.f}, {10.f, c.ledge, 4.f});
        stepSeconds(0.2);
        character_->moveInput = {0.f, 1.f};
        stepSeconds(2.0);
        // Without this the hero would keep walking while the next case settles.
        character_->moveInput = {0.f, 0.f};
        EXPECT_EQ(position().z > 2.5f, c.climbs);
        scene().destroy(ledge);
        // Destruction waits for the end of a frame, so this step clears the obstacle before the
        // next one is built.
        step();
    }
}

TEST_F(CharacterTest, ClimbsGentleSlopesOnly) {
    for (float degrees : {20.f, 70.f}) {
        SCOPED_TRACE(degrees);
        hero_->transform().setPosition({0.f, 0.05f, 0.f});
        auto& ramp = box("Ramp", {0.f, 0.f, 6.f}, {10.f, 0.2f, 12.f});
        // A negative pitch lifts the far end. The box turns about its centre, so the near half
        // sinks and the slope leaves the ground near z = 6.
        ramp.transform().setEulerAngles({-degrees, 0.f, 0.f});
        stepSeconds(0.2);
        character_->moveInput = {0.f, 1.f};
        stepSeconds(2.0);
        character_->moveInput = {0.f, 0.f};
        EXPECT_EQ(position().y > 1.f, degrees < controller_->slopeLimit);
        scene().destroy(ramp);
        step();
    }
}

TEST_F(CharacterTest, MovesRelativeToTheCameraYaw) {
    auto& camera = scene().createObject("Camera");
    // The downward tilt must not slow the walk or steer it: forward input goes along +x in the
    // ground plane, and the hero turns to yaw 90 to match.
    camera.transform().setEulerAngles({20.f, 90.f, 0.f});  // looking along +x, a little down
    character_->camera = camera.handle();
    character_->moveInput = {0.f, 1.f};
    stepSeconds(1.0);
    EXPECT_GT(position().x, 3.f);
    EXPECT_NEAR(position().z, 0.f, 0.05f);
    EXPECT_NEAR(hero_->transform().eulerAngles().y, 90.f, 1.f);
}

TEST_F(CharacterTest, DisabledInputStopsItAndTheMoveAxisAndJumpDriveItWhenEnabled) {
    auto& input = engine::Input::install(engine());
    character_->readInput = true;
    character_->inputEnabled = false;
    input.press(engine::Key::W);
    stepSeconds(0.5);
    EXPECT_NEAR(position().z, 0.f, 1e-3f);
    // W is still held from before, so enabling input is enough to start the walk.
    character_->inputEnabled = true;
    stepSeconds(0.5);
    EXPECT_GT(position().z, 1.f);
    input.release(engine::Key::W);
    // A jump needs a fresh press inside a frame. The helper stays registered with the engine until
    // the test ends, so it lives through the steps below.
    PressAtNextFrame space(engine(), engine::Key::Space);
    EXPECT_GT(highestOver(0.4), 0.5f);
}

TEST_F(CharacterTest, IsPushedOutOfABoxItEndsUpIn) {
    box("Crate", {0.f, 0.5f, 0.3f});  // overlaps the capsule
    // A move of zero length must still resolve the overlap.
    controller_->move({0.f, 0.f, 0.f});
    const Vec3 at = position();
    // Both ways out are accepted: back past the crate's front face at z = -0.2, or up onto its top
    // at y = 1.
    EXPECT_TRUE(at.z < 0.3f - 0.5f - controller_->radius + 0.05f || at.y > 0.9f) << at.z;
}

TEST_F(CharacterTest, WalksThroughTriggersThatSeeIt) {
    std::vector<std::string> log;
    auto& gate = box("Gate", {0.f, 1.f, 3.f}, {4.f, 2.f, 0.5f});
    gate.getComponent<engine::BoxCollider>()->setTrigger(true);
    gate.addComponent<ContactLog>(log);
    hero_->addComponent<ContactLog>(log);
    character_->moveInput = {0.f, 1.f};
    stepSeconds(2.0);
    EXPECT_GT(position().z, 5.f);
    const auto count = [&log](const std::string& line) {
        return std::count(log.begin(), log.end(), line);
    };
    // Exact counts catch an enter that repeats on each frame spent inside the gate.
    EXPECT_EQ(count("Gate: triggerEnter Hero"), 1);
    EXPECT_EQ(count("Hero: triggerEnter Gate"), 1);
    EXPECT_EQ(count("Gate: triggerExit Hero"), 1);
}

TEST_F(CharacterTest, FeedsTheAnimatorItsParameters) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addState("Idle");
    controller->addParameter("speed", engine::ParameterType::Float);
    controller->addParameter("grounded", engine::ParameterType::Bool);
    // No transition is added that could use up the trigger, so it can still be read after the
    // jump.
    controller->addParameter("jump", engine::ParameterType::Trigger);
    auto& animator = hero_->addComponent<engine::Animator>();
    animator.controller = controller;
    character_->moveInput = {1.f, 0.f};
    stepSeconds(1.0);
    EXPECT_NEAR(animator.getFloat("speed"), character_->runningSpeed, 0.1f);
    EXPECT_TRUE(animator.getBool("grounded"));
    character_->jump();
    step(3);
    EXPECT_TRUE(animator.getBool("jump"));
    EXPECT_FALSE(animator.getBool("grounded"));
}

}  // namespace
}  // namespace starmane::testing
