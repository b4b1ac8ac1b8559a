/*
 * Exercises the animator on a small object tree with a controller built in code: states, timing,
 * transitions, events, behaviours, blending, parameters and root motion. The fixture sets up three
 * states and four parameters, and tests add the transitions or events they need before driving
 * time by hand. Calls made by animation events collect in a list owned by the fixture, while state
 * behaviours write to a log owned by their test. Most tests advance the animator directly, without
 * stepping the scene, so their times are exact.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Operations.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace starmane::testing {
namespace {

using engine::AnimatedProperty;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorTransition;
using engine::ConditionMode;
using engine::ParameterType;
using engine::Vec3;
using ::testing::ElementsAre;

// Counts the operations animation events call on its object.
class Listener : public engine::Component, public engine::OperationReceiver {
  public:
    explicit Listener(std::vector<std::string>& calls) : calls_(calls) {}
    void created() override {
        for (const char* name : {"Step", "Land", "Begin"}) {
            // The name is captured as a pointer to a string literal, which stays valid after the
            // loop has ended.
            bindOperation(name, [this, name] { calls_.push_back(name); });
        }
    }

  private:
    std::vector<std::string>& calls_;
};

// Writes its state calls into a shared log.
class Tracer : public engine::StateBehaviour {
  public:
    Tracer(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void stateEnter(engine::Animator&) override { log_->push_back("enter " + name_); }
    void stateUpdate(engine::Animator&, float t) override {
        // The flag makes this a one-time entry: updates after the first at or beyond 0.5 log
        // nothing more.
        if (t >= 0.5f && !halfway_) log_->push_back("half " + name_);
        halfway_ = halfway_ || t >= 0.5f;
    }
    void stateExit(engine::Animator&) override { log_->push_back("exit " + name_); }

  private:
    std::string name_;
    std::vector<std::string>* log_;
    bool halfway_ = false;
};

class AnimatorTest : public SceneTest {
  protected:
    AnimatorTest() {
        // Added first, which makes it the state the animator starts in.
        auto& state = controller_->addState("Idle", clip("Idle", 0.f));
        state.length = 1.f;
        controller_->addState("Walk (Loop)", clip("Walk", 40.f));
        controller_->addState("Jump Start [0]", clip("Jump", -30.f)).loop = false;
        controller_->addParameter("moving", ParameterType::Bool);
        controller_->addParameter("speed", ParameterType::Float);
        controller_->addParameter("jump", ParameterType::Trigger);
        controller_->addParameter("lives", ParameterType::Int, 3);
        auto& root = scene().createObject("Unicorn");
        // The nesting gives the leg the path Body/Leg, which the clips use to find it.
        leg_ = &scene().createObject("Leg", &scene().createObject("Body", &root));
        root.addComponent<Listener>(calls_);
        animator_ = &root.addComponent<engine::Animator>();
        animator_->controller = controller_;
        // One frame passes before the tests begin, so the animator has already started with this
        // controller.
        step();
    }

    // A one-second looping clip swinging the leg about x from 0 to `degrees`.
    static std::shared_ptr<engine::AnimationClip> clip(const std::string& name, float degrees) {
        auto made = std::make_shared<engine::AnimationClip>(name, 1.f, true);
        made->swing("Body/Leg", AnimatedProperty::Rotation, Vec3{0.f}, Vec3{degrees, 0.f, 0.f});
        return made;
    }
    void advance(float seconds, float stepSize = 0.05f) {
        // The small margin absorbs rounding in the running sum. Without it, five steps of 0.05
        // might add up to just under 0.25 and cause a sixth.
        for (float t = 0.f; t < seconds - 1e-4f; t += stepSize) animator_->advance(stepSize);
    }
    float legAngle() const { return leg_->transform().localEulerAngles().x; }

    std::shared_ptr<AnimatorController> controller_ = std::make_shared<AnimatorController>();
    engine::Animator* animator_ = nullptr;
    engine::SceneObject* leg_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndPlaysStatesByName) {
    EXPECT_EQ(animator_->currentState(), "Idle");
    animator_->play("Jump Start [0]");
    EXPECT_EQ(animator_->currentState(), "Jump Start [0]");
    // An unknown name must leave the current state alone, neither stopping it nor falling back to
    // the first one.
    animator_->play("No Such State");
    EXPECT_EQ(animator_->currentState(), "Jump Start [0]");
}

TEST_F(AnimatorTest, PlayingTheCurrentStateDoesNotRestartItButRestartDoes) {
    animator_->play("Walk (Loop)");
    advance(0.5f);
    animator_->play("Walk (Loop)");
    // Half a second into a one-second clip is 0.5. Had the second play call restarted it, this
    // would read 0.
    EXPECT_NEAR(animator_->normalizedTime(), 0.5f, 1e-3f);
    animator_->restart();
    EXPECT_NEAR(animator_->normalizedTime(), 0.f, 1e-6f);
    // Giving a start time does move the state already playing, unlike the plain call above.
    animator_->play("Walk (Loop)", 0.25f);
    EXPECT_NEAR(animator_->normalizedTime(), 0.25f, 1e-6f);
}

TEST_F(AnimatorTest, ClipsMoveTheModelsParts) {
    animator_->play("Walk (Loop)");
    advance(0.25f);
    // The swing reaches its 40 degrees halfway through the one-second clip, so a quarter of a
    // second gives about 20.
    EXPECT_NEAR(legAngle(), 20.f, 0.5f);
    advance(0.25f);
    EXPECT_NEAR(legAngle(), 40.f, 0.5f);
    animator_->setEnabled(false);
    // Steps whole engine frames, not the animator itself, since the point is what a disabled
    // component does during normal frames.
    step(10);
    EXPECT_NEAR(legAngle(), 40.f, 0.5f);  // a disabled animator holds its pose
}

TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
    auto& idle = *controller_->findState("Idle");
    idle.transition({"Walk (Loop)", {{"moving", ConditionMode::If}}, false, 1.f, 0.f});
    idle.transition({"Jump Start [0]", {{"speed", ConditionMode::Greater, 5.f}}, false, 1.f, 0.f});
    auto& walk = *controller_->findState("Walk (Loop)");
    walk.transition({"Idle", {{"moving", ConditionMode::IfNot}}, false, 1.f, 0.f});
    auto& jump = *controller_->findState("Jump Start [0]");
    jump.transition({"Idle", {}, true, 1.f, 0.f});  // back when the jump clip ends
    // Attached to no single state, so the trigger can start the jump from wherever the animator
    // is.
    controller_->anyState.push_back(
        {"Jump Start [0]", {{"jump", ConditionMode::If}}, false, 1.f, 0.f});

    struct Case {
        const char* change;
        std::function<void(engine::Animator&)> apply;
        const char* expected;
        float seconds = 0.05f;
    };
    // The cases form a chain: each starts in the state the one before left, so their order
    // matters. A speed of 4 stays idle because the condition needs more than 5, and 6 then jumps.
    // Speed goes back to 0 while the jump plays, or idle would jump again on arrival. That case
    // runs for 1.1 seconds to get past the end of the one-second clip.
    const std::vector<Case> cases = {
        {"moving", [](auto& a) { a.setBool("moving", true); }, "Walk (Loop)"},
        {"stopped", [](auto& a) { a.setBool("moving", false); }, "Idle"},
        {"slow", [](auto& a) { a.setFloat("speed", 4.f); }, "Idle"},
        {"fast", [](auto& a) { a.setFloat("speed", 6.f); }, "Jump Start [0]"},
        {"jump ends", [](auto& a) { a.setFloat("speed", 0.f); }, "Idle", 1.1f},
        {"trigger", [](auto& a) { a.setTrigger("jump"); }, "Jump Start [0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply(*animator_);
        advance(c.seconds);
        EXPECT_EQ(animator_->currentState(), c.expected);
    }
    EXPECT_FALSE(animator_->getBool("jump"));  // consumed by its transition
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
    auto& walk = *controller_->findState("Walk (Loop)");
    walk.event(0.f, "Begin").event(0.5f, "Step");
    auto& jump = *controller_->findState("Jump Start [0]");
    jump.event(1.f, "Land");
    animator_->play("Walk (Loop)");
    advance(2.6f);
    // In 2.6 seconds the one-second loop passes its start at 0, 1 and 2 and its middle at 0.5, 1.5
    // and 2.5, giving three of each. The event at time 0 fires on the first pass too.
    EXPECT_THAT(calls_, ElementsAre("Begin", "Step", "Begin", "Step", "Begin", "Step"));

    calls_.clear();
    animator_->play("Jump Start [0]");
    // Steps of 0.3 go from 0.9 to 1.2, so none falls on the event at the clip's end. The jump
    // doesn't loop, and the time left up to 3 seconds must not fire it again.
    advance(3.f, 0.3f);  // a coarse step past the end still lands once
    EXPECT_THAT(calls_, ElementsAre("Land"));
}

TEST_F(AnimatorTest, StateBehavioursSeeEnterUpdateAndExit) {
    std::vector<std::string> log;
    auto& walk = *controller_->findState("Walk (Loop)");
    walk.behaviour<Tracer>(std::string("walk"), &log);
    walk.transition({"Idle", {}, true, 1.f, 0.f});
    // The animator is already bound to the fixture's controller, so a copy is assigned to make it
    // bind anew and create the behaviour added above.
    auto other = std::make_shared<AnimatorController>(*controller_);
    animator_->controller = other;  // behaviours are made per binding
    animator_->play("Walk (Loop)");
    // Long enough to pass the middle of the clip and leave at its end after one second, and the
    // halfway entry must still appear only once.
    advance(1.2f);
    EXPECT_THAT(log, ElementsAre("enter walk", "half walk", "exit walk"));
    EXPECT_EQ(animator_->currentState(), "Idle");
}

TEST_F(AnimatorTest, CrossFadeBlendsThePoseAndEndsInTheNewState) {
    animator_->play("Walk (Loop)", 0.5f);  // leg at 40°
    // Advancing by zero applies the walk pose without moving time, so the fade starts from a leg
    // that is really at 40 degrees.
    animator_->advance(0.f);
    animator_->crossFade("Jump Start [0]", 0.4f);  // leg at 0° at its start
    EXPECT_TRUE(animator_->inTransition());
    // Half of the 0.4 second fade. The bounds below are wide because the clips may move on while
    // they blend.
    animator_->advance(0.2f);
    // Halfway through the fade, between the two poses.
    EXPECT_GT(legAngle(), 2.f);
    EXPECT_LT(legAngle(), 38.f);
    // Brings the total to 0.5 seconds, past the end of the fade.
    animator_->advance(0.3f);
    EXPECT_FALSE(animator_->inTransition());
    EXPECT_EQ(animator_->currentState(), "Jump Start [0]");
}

TEST_F(AnimatorTest, ParametersKeepTheirTypesAndUnknownOnesAreIgnored) {
    EXPECT_EQ(animator_->getInteger("lives"), 3);
    animator_->setInteger("lives", 2);
    EXPECT_EQ(animator_->getInteger("lives"), 2);
    // Setting an unknown parameter must not create it, which hasParameter confirms below.
    animator_->setFloat("missing", 1.f);
    animator_->setBool("speed", true);  // a float is no bool
    EXPECT_FALSE(animator_->hasParameter("missing"));
    EXPECT_EQ(animator_->getFloat("speed"), 0.f);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectWhenApplied) {
    auto glide = std::make_shared<engine::AnimationClip>("Glide", 1.f, true);
    glide->rootVelocity = {0.f, 0.f, 2.f};
    controller_->addState("Glide", glide);
    auto& root = animator_->object();
    animator_->play("Glide");
    // With root motion off, the clip's velocity of 2 per second leaves the object where it is.
    advance(1.f);
    EXPECT_NEAR(root.transform().position().z, 0.f, 1e-5f);
    animator_->applyRootMotion = true;
    advance(1.f);
    // One second at 2 per second gives 2. The second played before root motion was turned on isn't
    // made up for, or this would be 4.
    EXPECT_NEAR(root.transform().position().z, 2.f, 1e-3f);
}

}  // namespace
}  // namespace starmane::testing
