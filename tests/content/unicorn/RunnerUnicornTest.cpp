/*
 * Runs the player unicorn along a flat stretch of ground through a gem and into a hurdle, then
 * checks that it ends up back where it started. The fixture builds ground, track and unicorn and
 * lets half a second pass before the test body begins. The test then adds the obstacles, starts
 * the run through the controller and reads the outcome from the controller, the track and the
 * animator.
 */
#include "content/unicorn/UnicornMoves.h"
#include "content/unicorn/UnicornTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/unicorn/PlayerController.h"
#include "game/unicorn/RunTrack.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/SceneTest.h"

namespace states = starmane::content::unicorn_state;
using starmane::PlayerController;

namespace {

class RunnerUnicornTest : public starmane::testing::SceneTest {
  protected:
    RunnerUnicornTest() {
        platform::installPhysics(engine());
        // Centred half its height below zero, so the top surface lies at y 0. Along z it reaches
        // from 10 down to -110, which leaves ground under the whole run.
        box("Ground", {0.f, -0.5f, -50.f}, {20.f, 1.f, 120.f});
        track = &scene().createObject("RunLevel").addComponent<starmane::RunTrack>();
        const engine::Template runner("Runner", [](engine::SceneObject& root) {
            starmane::content::buildRunnerUnicorn(root, 8);
        });
        // Turned to face the track, as the run level creates it.
        unicorn = &scene().instantiate(runner, {0.f, 0.05f, 0.f},
                                       engine::fromEulerDegrees({0.f, 180.f, 0.f}));
        controller = unicorn->getComponent<PlayerController>();
        // The unicorn is created 0.05 above the ground, so it needs time to drop before a test
        // reads its height.
        stepSeconds(0.5);
    }

    engine::SceneObject& box(const char* name, const engine::Vec3& at, const engine::Vec3& size,
                             const char* tag = "Untagged", bool trigger = false) {
        engine::SceneObject& made = scene().createObject(name);
        made.setTag(tag);
        made.transform().setPosition(at);
        auto& collider = made.addComponent<engine::BoxCollider>();
        collider.size = size;
        collider.setTrigger(trigger);
        return made;
    }

    starmane::RunTrack* track = nullptr;
    engine::SceneObject* unicorn = nullptr;
    PlayerController* controller = nullptr;
};

TEST_F(RunnerUnicornTest, RunsOnTheGroundPicksUpGemsAndAHurdleSendsItBackToTheStart) {
    EXPECT_NEAR(unicorn->transform().position().y, 0.f, 0.1f) << "stands on the ground";
    // A trigger, so the unicorn passes through and carries on to the solid hurdle 6 units further
    // along.
    box("Gem", {0.f, 1.f, -4.f}, {1.f, 1.f, 1.f}, "Gem", true);
    box("Hurdle", {0.f, 0.5f, -10.f}, {8.f, 1.f, 0.4f}, "Hurdle");
    controller->up();
    auto* animator = unicorn->getComponent<engine::Animator>();
    stepSeconds(0.5);
    EXPECT_EQ(animator->currentState(), states::Run);
    // Stops at the first collision, or after 300 steps so that a missed hurdle fails the check
    // below instead of looping forever.
    for (int i = 0; i < 300 && controller->collisionCount == 0; ++i) step();
    EXPECT_EQ(controller->collisionCount, 1) << "ran into the hurdle";
    EXPECT_EQ(track->GemCount, 1) << "took the gem on the way";
    stepSeconds(2.0);
    EXPECT_FALSE(controller->ReturnToSpwanPoint);
    EXPECT_LT(glm::distance(unicorn->transform().position(), engine::Vec3(0.f, 0.05f, 0.f)), 0.3f)
        << "back at the start";
    EXPECT_NE(animator->currentState(), states::Run);
}

}  // namespace
