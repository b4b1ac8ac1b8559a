/*
 * Checks the physics world through small scenes of boxes and balls, from contact callbacks,
 * queries and layers to sleeping, compound and kinematic bodies, forces and interpolation.
 * Contacts arrive in components, which write into a log shared by both sides or run a callback
 * given by the test; queries go straight to physics(). The two tests that need an exact number of
 * physics steps call physicsStep with 0.02 s themselves. Tests that build objects anew for each
 * case destroy them and step before the next one.
 */
#include "tests/platform/physics/PhysicsScene.h"

#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace starmane::testing {
namespace {

using engine::Vec3;
using ::testing::ElementsAre;

// Moves its object at a constant velocity every physics step (a kinematic mover).
class Slide : public engine::Component {
  public:
    explicit Slide(Vec3 velocity) : velocity_(velocity) {}
    // During a physics step delta() is the length of the step, not of the frame, so the speed does
    // not depend on the frame rate.
    void physicsStep() override { transform().translate(velocity_ * engine().time().delta()); }

  private:
    Vec3 velocity_;
};

// Runs a callback on the first contact of any kind.
class OnContact : public engine::Component {
  public:
    explicit OnContact(std::function<void(OnContact&, engine::SceneObject&)> call)
        : call_(std::move(call)) {}
    // Both kinds of enter go to the same callback, so one component serves triggers and solid
    // contacts. A later contact calls it again.
    void triggerEnter(engine::SceneObject& other) override { call_(*this, other); }
    void collisionEnter(engine::SceneObject& other) override { call_(*this, other); }

  private:
    std::function<void(OnContact&, engine::SceneObject&)> call_;
};

// The number of stay lines depends on how many steps the overlap lasts, so they are left out where
// the order of enter and exit is compared.
std::vector<std::string> withoutStays(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept),
                 [](const std::string& line) { return line.find("Stay") == std::string::npos; });
    return kept;
}

class PhysicsTest : public PhysicsScene {
  protected:
    // A kinematic box sliding along x through whatever sits at the origin.
    engine::SceneObject& mover(std::vector<std::string>& log, float speed = 5.f) {
        auto& object = box("Mover", {-4.f, 0.f, 0.f});
        object.addComponent<engine::RigidBody>().setKinematic(true);
        object.addComponent<Slide>(Vec3{speed, 0.f, 0.f});
        object.addComponent<ContactLog>(log);
        return object;
    }
    // A trigger from x = -1 to 1 without a body of its own; the mover's body is enough for
    // contacts to be reported. Given the mover's log, it lets a test check the order between the
    // two sides.
    engine::SceneObject& zone(std::vector<std::string>& log) {
        auto& object = box("Zone", {0.f, 0.f, 0.f}, Vec3{2.f});
        object.getComponent<engine::BoxCollider>()->setTrigger(true);
        object.addComponent<ContactLog>(log);
        return object;
    }
};

TEST_F(PhysicsTest, TriggerEntersOnceStaysAndExitsOnBothObjects) {
    std::vector<std::string> log;
    zone(log);
    mover(log);
    stepSeconds(2.0);

    EXPECT_THAT(withoutStays(log),
                ElementsAre("Zone: triggerEnter Mover", "Mover: triggerEnter Zone",
                            "Zone: triggerExit Mover", "Mover: triggerExit Zone"));
    const auto stays = std::count(log.begin(), log.end(), "Zone: triggerStay Mover");
    // Crossing the 2 m zone takes at least 0.4 s, or 20 steps at 50 a second, so five is a loose
    // lower bound. Both sides must hear the same number.
    EXPECT_GT(stays, 5);
    EXPECT_EQ(stays, std::count(log.begin(), log.end(), "Mover: triggerStay Zone"));
}

TEST_F(PhysicsTest, FallingBodyCollidesOnceWithTheGround) {
    std::vector<std::string> log;
    ground().addComponent<ContactLog>(log);
    ball("Ball", {0.f, 3.f, 0.f}).addComponent<ContactLog>(log);
    stepSeconds(3.0);

    // The whole log is compared, so a bounce that left the ground and met it again would show up
    // as extra lines.
    EXPECT_THAT(log, ElementsAre("Ground: collisionEnter Ball", "Ball: collisionEnter Ground"));
    EXPECT_NEAR(scene().find("Ball")->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, HandlersMayDestroyOrSwitchOffEitherSide) {
    using Action = std::function<void(OnContact&, engine::SceneObject&)>;
    struct Case {
        const char* name;
        Action action;
        long moverHears;  // whether the mover still hears of the contact the zone just handled
    };
    const std::vector<Case> cases = {
        // A destroyed object gets no more calls...
        {"destroy other",
         [](OnContact& self, engine::SceneObject& other) { self.object().scene().destroy(other); },
         0},
        // ...but is still there for the other side until the frame ends.
        {"destroy self",
         [](OnContact& self, engine::SceneObject&) {
             self.object().scene().destroy(self.object());
         },
         1},
        {"disable other", [](OnContact&, engine::SceneObject& other) { other.setActive(false); },
         0},
        {"collider off",
         [](OnContact& self, engine::SceneObject&) {
             self.object().getComponent<engine::Collider>()->setEnabled(false);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        auto& trigger = zone(log);
        trigger.addComponent<OnContact>(c.action);
        // The handler may destroy either object, so handles are kept instead of references; get()
        // gives null for an object that is gone.
        const auto zoneHandle = trigger.handle();
        const auto moverHandle = mover(log).handle();
        stepSeconds(2.0);
        const auto count = [&log](const char* line) {
            return std::count(log.begin(), log.end(), line);
        };
        EXPECT_EQ(count("Zone: triggerEnter Mover"), 1);  // the zone's log runs before its handler
        EXPECT_EQ(count("Mover: triggerEnter Zone"), c.moverHears);
        // A contact cut short by the handler ends without an exit call on either side.
        EXPECT_EQ(count("Zone: triggerExit Mover") + count("Mover: triggerExit Zone"), 0);
        // Whatever the handler left behind goes before the next case.
        for (const auto& left : {zoneHandle, moverHandle}) {
            if (engine::SceneObject* object = left.get()) scene().destroy(*object);
        }
        // A destroyed object stays until the frame ends, so a step is needed before the next zone
        // and mover are built in the same place.
        step();
    }
}

TEST_F(PhysicsTest, QueriesSeeOnlyTheLayersOfTheirMask) {
    for (int layer = 0; layer < 3; ++layer) {
        // The boxes stand one behind the other at z = 2, 4 and 6, so the name of the nearest hit
        // shows which layers the mask let through.
        box("Layer" + std::to_string(layer), {0.f, 0.f, 2.f + 2.f * static_cast<float>(layer)})
            .setLayer(layer);
    }
    struct Case {
        unsigned mask;
        const char* nearest;
        std::size_t all;
    };
    const Case cases[] = {
        {engine::allLayers, "Layer0", 3},
        {engine::layerBit(1) | engine::layerBit(2), "Layer1", 2},
        {engine::layerBit(2), "Layer2", 1},
        {engine::layerBit(5), nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        const Vec3 origin{0.f, 0.f, -5.f};
        const Vec3 forward{0.f, 0.f, 1.f};
        auto hit = physics().raycast(origin, forward, 100.f, c.mask);
        auto cast = physics().sphereCast(origin, 0.3f, forward, 100.f, c.mask);
        // This sphere reaches from z = 1 to 7 and so touches the three boxes; the mask alone
        // decides how many are returned.
        auto overlap = physics().overlapSphere({0.f, 0.f, 4.f}, 3.f, c.mask);
        EXPECT_EQ(physics().raycastAll(origin, forward, 100.f, c.mask).size(), c.all);
        EXPECT_EQ(overlap.size(), c.all);
        if (c.nearest == nullptr) {
            EXPECT_FALSE(hit);
            EXPECT_FALSE(cast);
            continue;
        }
        ASSERT_TRUE(hit);
        ASSERT_TRUE(cast);
        EXPECT_EQ(hit->object->name(), c.nearest);
        EXPECT_EQ(cast->object->name(), c.nearest);
        EXPECT_NEAR(hit->normal.z, -1.f, 1e-4f);
    }
}

TEST_F(PhysicsTest, TriggersAreSkippedByQueriesUnlessAsked) {
    auto& trigger = box("Trigger", {0.f, 0.f, 0.f});
    trigger.getComponent<engine::BoxCollider>()->setTrigger(true);
    EXPECT_FALSE(physics().raycast({0.f, 0.f, -5.f}, {0.f, 0.f, 1.f}, 10.f));
    EXPECT_TRUE(
        physics().raycast({0.f, 0.f, -5.f}, {0.f, 0.f, 1.f}, 10.f, engine::allLayers, true));
}

TEST_F(PhysicsTest, BallisticProjectileLandsWhereTheFormulaSays) {
    ground(200.f);
    const float radius = 0.1f;
    // Touching the ground from the start would report a contact at once, and landedX would be near
    // 0.
    const float lift = 0.05f;  // starts clear of the ground
    auto& shot = ball("Shot", {0.f, radius + lift, 0.f}, radius);
    auto& body = *shot.getComponent<engine::RigidBody>();
    body.setContinuousCollision(true);
    const Vec3 launch{8.f, 10.f, 0.f};
    body.setVelocity(launch);
    float landedX = -1.f;
    shot.addComponent<OnContact>([&](OnContact& self, engine::SceneObject&) {
        // A bounce would call this again; the first landing is the one to measure.
        if (landedX < 0.f) landedX = self.transform().position().x;
    });
    stepSeconds(3.0);

    const float g = 9.81f;
    // The time at which 10t - 4.905t² has fallen to -0.05 is (10 + √100.98) / 9.81, about 2.04 s.
    // At 8 m/s that makes some 16.35 m, and the tolerance below is 0.24 m.
    const float flight = (launch.y + std::sqrt(launch.y * launch.y + 2.f * g * lift)) / g;
    ASSERT_GT(landedX, 0.f);
    // Within one step's travel of the exact range.
    EXPECT_NEAR(landedX, launch.x * flight, launch.x * 0.02f * 1.5f);
}

TEST_F(PhysicsTest, FastSmallBodyWithContinuousCollisionStopsAtAThinWall) {
    box("Wall", {0.f, 0.f, 5.f}, {4.f, 4.f, 0.05f});
    auto& bullet = ball("Bullet", {0.f, 0.f, 0.f}, 0.05f);
    auto& body = *bullet.getComponent<engine::RigidBody>();
    body.setUseGravity(false);
    body.setContinuousCollision(true);
    // At 50 steps a second this is 6 m a step, enough to jump from z = 0 past a wall 5 cm thick at
    // z = 5 if just the end points were checked.
    body.setVelocity({0.f, 0.f, 300.f});
    stepSeconds(0.5);
    EXPECT_LT(bullet.transform().position().z, 5.f);
}

TEST_F(PhysicsTest, GravityIsPerSceneAndRestoredWhenTheSceneUnloads) {
    // The gravity is set while the scene is being built, so it belongs to that scene. Plain sets
    // none and must get the default back, not what Low left behind.
    engine().scenes().registerScene("Low", 0, [this](engine::Scene&) {
        physics().setGravity({0.f, -1.f, 0.f});
    });
    engine().scenes().registerScene("Plain", 1, [](engine::Scene&) {});
    engine().scenes().loadScene("Low");
    step();
    EXPECT_EQ(physics().gravity(), Vec3(0.f, -1.f, 0.f));
    engine().scenes().loadScene("Plain");
    step();
    EXPECT_EQ(physics().gravity(), engine::defaultGravity);
}

TEST_F(PhysicsTest, CollisionMatrixKeepsLayersApart) {
    physics().setLayerCollision(0, 3, false);
    ground();
    auto& ghost = ball("Ghost", {0.f, 2.f, 0.f});
    ghost.setLayer(3);
    stepSeconds(1.0);
    // Free fall from y = 2 covers about 4.9 m in a second, so the ghost is well below the ground
    // unless something caught it. The pair was switched off as (0, 3) and is read as (3, 0), since
    // the order does not matter.
    EXPECT_LT(ghost.transform().position().y, -0.5f);
    EXPECT_FALSE(physics().layersCollide(3, 0));

    // Moving an object to another layer at run time changes what it meets.
    auto& stone = ball("Stone", {3.f, 2.f, 0.f});
    stone.setLayer(3);
    step(3);
    // Three frames are too short to reach the ground, so the stone is still above it when it moves
    // to a layer that meets the ground.
    stone.setLayer(1);
    stepSeconds(1.0);
    EXPECT_NEAR(stone.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ChildCollidersMakeOneCompoundBody) {
    ground();
    auto& cart = scene().createObject("Cart");
    cart.transform().setPosition({0.f, 2.f, 0.f});
    for (float x : {-1.f, 1.f}) {
        // The wheels carry colliders but no bodies, and the body added to the cart afterwards
        // takes both in.
        auto& wheel = scene().createObject("Wheel", &cart);
        wheel.transform().setLocalPosition({x, 0.f, 0.f});
        wheel.addComponent<engine::SphereCollider>().radius = 0.5f;
    }
    cart.addComponent<engine::RigidBody>();
    stepSeconds(2.0);
    EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.05f);
    auto hit = physics().raycast({1.f, 5.f, 0.f}, {0.f, -1.f, 0.f}, 10.f);
    ASSERT_TRUE(hit);
    // The ray comes down on the wheel at x = 1, yet the hit names the cart, the object that owns
    // the body. The two bodies counted are the ground and the cart.
    EXPECT_EQ(hit->object, &cart);
    EXPECT_EQ(physics().bodyCount(), 2u);
}

TEST_F(PhysicsTest, RestingBodiesFallAsleepAndWakeOnImpulse) {
    ground();
    auto& crate = ball("Crate", {0.f, 0.5f, 0.f});
    auto& body = *crate.getComponent<engine::RigidBody>();
    stepSeconds(4.0);
    EXPECT_TRUE(body.isSleeping());
    // The push itself must wake the body, before any step runs.
    body.addForce({0.f, 5.f, 0.f}, engine::ForceMode::VelocityChange);
    EXPECT_FALSE(body.isSleeping());
    step(3);
    EXPECT_GT(crate.transform().position().y, 0.55f);
}

TEST_F(PhysicsTest, SleepingBodyWakesWhenHit) {
    ground();
    auto& crate = box("Crate", {0.f, 0.5f, 0.f});
    auto& resting = crate.addComponent<engine::RigidBody>();
    stepSeconds(4.0);
    ASSERT_TRUE(resting.isSleeping());
    // At 12 m/s the shot crosses the gap in under a quarter of a second, which leaves the rest of
    // the second for the push.
    auto& shot = ball("Shot", {-3.f, 0.5f, 0.f}, 0.3f);
    shot.getComponent<engine::RigidBody>()->addForce({12.f, 0.f, 0.f},
                                                     engine::ForceMode::VelocityChange);
    stepSeconds(1.0);
    EXPECT_GT(crate.transform().position().x, 0.2f) << "pushed by the shot";
}

TEST_F(PhysicsTest, StaticColliderMovedThroughAnAncestorIsHitWhereItNowIs) {
    auto& base = scene().createObject("Base");
    auto& arm = scene().createObject("Arm", &base);
    auto& wall = box("Wall", {0.f, 0.f, 0.f});
    // The wall has no body, and from here its own local position stays put while its parents move.
    // Physics must pick up those moves as well and shift the collider by the next step.
    wall.transform().setParent(&arm.transform());
    step();
    const auto down = [this](float x) {
        return physics().raycast({x, 5.f, 0.f}, {0.f, -1.f, 0.f}, 10.f).has_value();
    };
    ASSERT_TRUE(down(0.f));
    base.transform().setPosition({10.f, 0.f, 0.f});
    step();
    EXPECT_TRUE(down(10.f));
    EXPECT_FALSE(down(0.f));
    arm.transform().setLocalPosition({0.f, 0.f, 20.f});
    step();
    EXPECT_FALSE(down(10.f)) << "moved again through the nearer parent";
}

TEST_F(PhysicsTest, KinematicChildFollowsItsParentAndDetachesToFall) {
    ground();
    auto& carrier = scene().createObject("Carrier");
    carrier.transform().setPosition({0.f, 3.f, 0.f});
    // The carrier moves the held ball just by being its parent: x grows by 1 m in the second, and
    // y stays at 3 because a kinematic body does not fall.
    carrier.addComponent<Slide>(Vec3{1.f, 0.f, 0.f});
    auto& held = ball("Held", {0.f, 3.f, 0.f});
    held.getComponent<engine::RigidBody>()->setKinematic(true);
    held.transform().setParent(&carrier.transform());
    stepSeconds(1.0);
    EXPECT_NEAR(held.transform().position().x, 1.f, 0.05f);
    EXPECT_NEAR(held.transform().position().y, 3.f, 1e-3f);

    // Detaching leaves the ball where it is in the world, so once it is dynamic again it falls
    // from y = 3 and rests with its centre one radius up.
    held.transform().setParent(nullptr);
    held.getComponent<engine::RigidBody>()->setKinematic(false);
    stepSeconds(2.0);
    EXPECT_NEAR(held.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, WhatAReleasedBodyIsGivenAtOnceIsKept) {
    struct Case {
        const char* what;
        std::function<void(engine::RigidBody&)> give;
        Vec3 velocity;
        Vec3 spin;
    };
    // Given in the same frame the held (kinematic) body is let go, before any step rebuilt it.
    const Case cases[] = {
        {"a velocity",
         [](engine::RigidBody& b) {
             b.setVelocity({3.f, 0.f, 0.f});
         },
         {3.f, 0.f, 0.f},
         {}},
        {"an impulse",
         [](engine::RigidBody& b) {
             // The ball has a mass of 1 kg, so an impulse of 2 gives 2 m/s.
             b.addForce({2.f, 0.f, 0.f}, engine::ForceMode::Impulse);
         },
         {2.f, 0.f, 0.f},
         {}},
        {"a velocity change",
         [](engine::RigidBody& b) {
             b.addForce({0.f, 0.f, 4.f}, engine::ForceMode::VelocityChange);
         },
         {0.f, 0.f, 4.f},
         {}},
        {"a force over the step",
         [](engine::RigidBody& b) {
             // 50 N over one step of 0.02 s on 1 kg gives 1 m/s.
             b.addForce({50.f, 0.f, 0.f}, engine::ForceMode::Force);
         },
         {1.f, 0.f, 0.f},
         {}},
        {"a spin",
         [](engine::RigidBody& b) {
             b.setAngularVelocity({0.f, 2.f, 0.f});
         },
         {},
         {0.f, 2.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& held = ball("Held", {0.f, 5.f, 0.f});
        auto& body = *held.getComponent<engine::RigidBody>();
        body.setUseGravity(false);
        body.setKinematic(true);
        // This step simulates the ball as kinematic first, so letting it go below changes a body
        // that is already in the world.
        physics().physicsStep(0.02f);

        body.setKinematic(false);
        c.give(body);
        physics().physicsStep(0.02f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(body.velocity()[axis], c.velocity[axis], 0.02f) << "axis " << axis;
            EXPECT_NEAR(body.angularVelocity()[axis], c.spin[axis], 0.02f) << "axis " << axis;
        }
        scene().destroy(held);
        step();
    }
}

TEST_F(PhysicsTest, ForceModesScaleByMassAndTime) {
    struct Case {
        engine::ForceMode mode;
        bool everyStep;  // a force acts over time; an impulse once
        float speedAfterOneSecond;
    };
    // A 2 kg ball pushed with 4 units along x, without gravity.
    const Case cases[] = {
        {engine::ForceMode::Force, true, 2.f},
        {engine::ForceMode::Acceleration, true, 4.f},
        {engine::ForceMode::Impulse, false, 2.f},
        {engine::ForceMode::VelocityChange, false, 4.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto& puck = ball("Puck", {0.f, 5.f, 0.f});
        auto& body = *puck.getComponent<engine::RigidBody>();
        body.setMass(2.f);
        body.setUseGravity(false);
        for (int i = 0; i < 50; ++i) {
            // Fifty steps of 0.02 s make one second. On 2 kg a force of 4 gives 2 m/s², so 2 m/s
            // by the end, and an impulse of 4 gives 2 m/s at once. The other two modes ignore mass
            // and reach 4 m/s.
            if (c.everyStep || i == 0) body.addForce({4.f, 0.f, 0.f}, c.mode);
            physics().physicsStep(0.02f);
        }
        EXPECT_NEAR(body.velocity().x, c.speedAfterOneSecond, 0.05f);
        scene().destroy(puck);
        step();
    }
}

TEST_F(PhysicsTest, ForceOffTheCentreAlsoSpins) {
    auto& plank = box("Plank", {0.f, 5.f, 0.f}, {4.f, 0.2f, 1.f});
    auto& body = plank.addComponent<engine::RigidBody>();
    body.setUseGravity(false);
    // The push acts at the plank's end, 2 m from its centre, so it lifts the plank and turns it
    // about z. Both speeds are read without a step in between.
    body.addForceAtPosition({0.f, 1.f, 0.f}, {2.f, 5.f, 0.f}, engine::ForceMode::Impulse);
    EXPECT_GT(body.velocity().y, 0.f);
    EXPECT_GT(std::abs(body.angularVelocity().z), 0.1f);
}

TEST_F(PhysicsTest, InterpolatedBodiesMoveEveryFrameAndStillTeleport) {
    // At 60 frames a second over 50 steps a second, every sixth frame has no step.
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth);
        auto& comet = ball("Comet", {0.f, 5.f, 0.f});
        auto& body = *comet.getComponent<engine::RigidBody>();
        body.setUseGravity(false);
        body.setInterpolate(smooth);
        body.setVelocity({3.f, 0.f, 0.f});
        step(3);
        int stillFrames = 0;
        float last = comet.transform().position().x;
        for (int frame = 0; frame < 60; ++frame) {
            step();
            const float moved = comet.transform().position().x - last;
            last = comet.transform().position().x;
            // At 3 m/s a smooth frame moves 0.05 m. Without interpolation the object jumps 0.06 m
            // in a frame with a step and stays still in one without.
            if (moved < 0.01f) ++stillFrames;
            if (smooth) {
                EXPECT_NEAR(moved, 3.f / 60.f, 0.002f);
            }
        }
        EXPECT_EQ(stillFrames > 0, !smooth);

        // Setting the position must move the body too, with no blending from the old place. Three
        // frames add about 0.15 m, so x should be near -19.85, and the velocity is kept.
        comet.transform().setPosition({-20.f, 5.f, 0.f});  // by hand, between steps
        step(3);
        EXPECT_LT(comet.transform().position().x, -19.f);
        EXPECT_NEAR(body.velocity().x, 3.f, 1e-3f);
        scene().destroy(comet);
        step();
    }
}

TEST_F(PhysicsTest, FrozenAxesDoNotMove) {
    auto& puck = ball("Puck", {0.f, 1.f, 0.f});
    auto& body = *puck.getComponent<engine::RigidBody>();
    // Gravity is still on, so the frozen y axis has to hold the puck up, while x stays free and
    // covers 2 m in the second.
    body.setConstraints(engine::FreezePositionY | engine::FreezeRotation);
    body.addForce({2.f, 0.f, 0.f}, engine::ForceMode::VelocityChange);
    stepSeconds(1.0);
    EXPECT_NEAR(puck.transform().position().y, 1.f, 1e-4f);
    EXPECT_NEAR(puck.transform().position().x, 2.f, 0.1f);
}

}  // namespace
}  // namespace starmane::testing
