/*
 * Checks two scene components that follow the state of something else. One writes the opposite of
 * the unicorn's grounded flag into the wings' animator on each step; the other shows a splash
 * object while it is itself enabled. The tests build bare objects, wire the references by hand and
 * read the result back from the scene.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/unicorn/StoryUnicorn.h"
#include "tests/support/SceneTest.h"

#include <memory>

namespace {

// One state and one bool, stored as 1 or 0, are enough for setBool and getBool to work on.
std::shared_ptr<engine::AnimatorController> flags(const char* name, bool initial) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addState("Still");
    controller->addParameter(name, engine::ParameterType::Bool, initial ? 1.f : 0.f);
    return controller;
}

class StoryCompanionsTest : public starmane::testing::SceneTest {};

TEST_F(StoryCompanionsTest, WingsFlapWhileTheUnicornIsOffTheGround) {
    auto& unicorn = scene().createObject("Unicorn").addComponent<engine::Animator>();
    unicorn.controller = flags("IsGrounded", true);
    engine::SceneObject& wings = scene().createObject("Wings");
    auto& own = wings.addComponent<engine::Animator>();
    own.controller = flags("Jump", false);
    auto& flapping = wings.addComponent<starmane::WIngscontroller>();
    flapping.parentAnimtor = engine::handleTo(unicorn);
    EXPECT_TRUE(flapping.Myanimator.refersTo(&own)) << "its own animator, taken when active";
    for (const bool grounded : {false, true, false}) {
        unicorn.setBool("IsGrounded", grounded);
        step();
        EXPECT_EQ(own.getBool("Jump"), !grounded);
    }
    // The last loop pass left Jump true, so it must still be true after a step without a source.
    flapping.parentAnimtor = nullptr;
    step();
    EXPECT_TRUE(own.getBool("Jump")) << "without the unicorn's animator it leaves the wings be";
}

TEST_F(StoryCompanionsTest, TheWaterSplashShowsWhileItsControlIsOn) {
    engine::SceneObject& splash = scene().createObject("WaterSplash");
    splash.setActive(false);
    auto& water = scene().createObject("Water").addComponent<starmane::WaterControls>();
    // Switched off before WaterSplash is assigned, so that the switch on below is a real change
    // that finds the reference in place.
    water.setEnabled(false);
    water.WaterSplash = splash.handle();
    water.setEnabled(true);
    EXPECT_TRUE(splash.activeSelf());
    water.setEnabled(false);
    EXPECT_FALSE(splash.activeSelf());
}

}  // namespace
