/*
 * Checks particle emission, the change of particles over their lives, bursts, collisions, and the
 * shape of line renderers. The fixture supplies an emitter whose settings leave nothing to chance,
 * so counts and values can be worked out by hand. Time advances either through whole engine frames
 * or by calling simulate() on the system directly, which lets a test choose the exact interval.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "tests/platform/physics/PhysicsScene.h"

#include <gtest/gtest.h>

namespace starmane::testing {
namespace {

using engine::Vec3;

class ParticleSystemTest : public PhysicsScene {
  protected:
    // Builds an emitter that sends particles straight up: the cone has no spread, and each range
    // has equal ends, so all particles share one speed and one lifetime. Tests override single
    // fields before the first step.
    engine::ParticleSystem& emitter(const Vec3& at = Vec3{0.f}) {
        auto& object = scene().createObject("Fountain");
        object.transform().setPosition(at);
        object.transform().setEulerAngles({-90.f, 0.f, 0.f});  // forward points up
        auto& system = object.addComponent<engine::ParticleSystem>();
        system.emissionRate = 50.f;
        system.startLifetime = {1.f, 1.f};
        system.startSpeed = {2.f, 2.f};
        system.coneAngle = 0.f;
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheEndOfTheirLives) {
    auto& system = emitter();
    // The first frame starts the system, so the time measured below begins with one that is
    // already playing.
    step();
    EXPECT_TRUE(system.isPlaying());
    stepSeconds(0.5);
    // 50 particles per second for 0.5 s gives 25, all younger than the lifetime of 1 s. The
    // tolerance of 2 absorbs frame rounding.
    EXPECT_NEAR(static_cast<float>(system.particleCount()), 25.f, 2.f);
    stepSeconds(2.0);
    EXPECT_NEAR(static_cast<float>(system.particleCount()), 50.f, 2.f);  // rate × lifetime
    for (const auto& particle : system.particles()) {
        // Strictly less: a particle that reaches its lifetime is removed and must not remain in
        // the list.
        EXPECT_LT(particle.age, particle.lifetime);
        EXPECT_GT(particle.position.y, 0.f);
    }
}

TEST_F(ParticleSystemTest, SizeAndColourChangeOverLifeAndGravityPulls) {
    auto& system = emitter();
    // Turns off the steady stream so that the one particle emitted by hand is the only one.
    system.emissionRate = 0.f;
    system.sizeOverLife = {1.f, 3.f};
    system.startSize = {0.5f, 0.5f};
    system.startColor = {1.f, 1.f, 1.f, 1.f};
    system.endColorMultiplier = {1.f, 0.f, 0.f, 0.f};
    system.gravityModifier = 1.f;
    step();
    system.emit(1);
    // Half of the 1 s lifetime. The size factor is midway between 1 and 3, so 0.5 * 2 = 1; the
    // green multiplier is midway between 1 and 0, so 0.5; the speed falls to 2 - 4.905 = -2.905.
    system.simulate(0.5f);
    const auto& particle = system.particles().front();
    EXPECT_NEAR(particle.size, 1.f, 1e-4f);
    EXPECT_NEAR(particle.color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(particle.velocity.y, 2.f - 9.81f * 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, BurstsStopAndClear) {
    auto& system = emitter();
    system.emissionRate = 0.f;
    system.looping = false;
    system.duration = 1.f;
    // Each entry is a time and a count. The calls below reach 0.1 s, 0.6 s and 1.1 s: ten
    // particles, then fifteen, then past the duration of 1 s with looping off.
    system.bursts = {{0.f, 10}, {0.5f, 5}};
    system.startLifetime = {2.f, 2.f};
    step();
    system.simulate(0.1f);
    EXPECT_EQ(system.particleCount(), 10u);
    system.simulate(0.5f);
    EXPECT_EQ(system.particleCount(), 15u);
    system.simulate(0.5f);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying());  // until its particles are gone
    // Brings the total to 3.1 s. The second burst came at 0.5 s and lives for 2 s, so every
    // particle has expired by then.
    system.simulate(2.f);
    EXPECT_FALSE(system.isAlive());
    EXPECT_FALSE(system.isPlaying());

    // Playing again starts the timeline from zero, so the burst at time 0 provides live particles
    // for stop() to leave behind.
    system.play();
    system.simulate(0.1f);
    system.stop();
    // An explicit stop() ends playing at once even though particles are still alive, unlike the
    // natural end of the duration above.
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.isAlive());
    system.clear();
    EXPECT_FALSE(system.isAlive());
}

TEST_F(ParticleSystemTest, ReportsEachParticlesFirstContactOnce) {
    auto& target = box("Unicorn", {0.f, 3.f, 0.f}, {4.f, 1.f, 4.f});
    target.setTag("Player");
    auto& system = emitter();
    system.collides = true;
    system.emissionRate = 0.f;
    system.startLifetime = {3.f, 3.f};
    // At 10 units per second against gravity a particle can climb about 100 / 19.62 = 5.1 units,
    // enough to reach the box at height 3. The emitter's default of 2 would end near 0.2.
    system.startSpeed = {10.f, 10.f};
    system.gravityModifier = 1.f;  // bounced ones fall back past the box's edge or onto it
    int hits = 0;
    // The returned subscription is kept in a local so that the handler stays connected through
    // both rounds.
    auto subscription = system.particleHit.subscribe([&](engine::SceneObject& other) {
        if (other.compareTag("Player")) ++hits;
    });
    step();
    for (bool kill : {true, false}) {
        SCOPED_TRACE(kill);
        hits = 0;
        // Removes bounced or leftover particles, so that each round counts only its own 20.
        system.clear();
        system.killOnCollision = kill;
        system.emit(20);
        // As long as the particles' lifetime, which gives bounced ones time to fall back and touch
        // something again.
        stepSeconds(3.0);
        EXPECT_EQ(hits, 20);  // a bounced particle may touch again but counts once
    }
}

using LineRendererTest = SceneTest;

TEST_F(LineRendererTest, WidthsColoursAndLocalPoints) {
    auto& object = scene().createObject("Guide");
    object.transform().setPosition({1.f, 0.f, 0.f});
    auto& line = object.addComponent<engine::LineRenderer>();
    line.startWidth = 0.2f;
    line.endWidth = 0.f;
    line.startColor = {1.f, 0.f, 0.f, 1.f};
    line.endColor = {0.f, 0.f, 1.f, 1.f};
    line.setPositions({{0.f, 0.f, 0.f}, {0.f, 0.f, 2.f}});
    line.setPosition(5, {9.f, 9.f, 9.f});  // out of range: ignored
    EXPECT_EQ(line.positionCount(), 2u);
    EXPECT_NEAR(line.widthAt(0.5f), 0.1f, 1e-6f);
    // Positions along the line are clamped to its end: 2 gives the end colour's blue of 1, where
    // plain extrapolation would give 2.
    EXPECT_NEAR(line.colorAt(2.f).b, 1.f, 1e-6f);
    // The points are now read relative to the object, so its offset of (1,0,0) moves the second
    // point from (0,0,2) to (1,0,2).
    line.useWorldSpace = false;
    EXPECT_EQ(line.worldPositions()[1], Vec3(1.f, 0.f, 2.f));
}

}  // namespace
}  // namespace starmane::testing
