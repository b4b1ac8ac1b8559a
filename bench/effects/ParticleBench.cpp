/*
 * Times one simulation step of a particle spray, once without and once with collisions. Floor and
 * target exist in both runs, so the setup differs only in the collision flag. The spray is first
 * stepped until its particle count is steady, and the loop then continues with the same time step.
 */
#include "bench/support/VirtualTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "platform/physics/InstallPhysics.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One frame of a spray of about 1,000 live particles, with contacts against a floor and a
// target (a hose, a fountain) or without.
void BM_ParticleFrame(benchmark::State& state) {
    const bool collides = state.range(0) != 0;
    engine::Engine engine(starmane::bench::virtualTime());
    platform::installPhysics(engine);
    auto& floor = engine.scene().createObject("Floor");
    floor.addComponent<engine::BoxCollider>().size = {50.f, 0.2f, 50.f};
    auto& target = engine.scene().createObject("Target");
    target.transform().setPosition({0.f, 1.f, 6.f});
    target.addComponent<engine::BoxCollider>().size = {2.f, 2.f, 2.f};
    auto& hose = engine.scene().createObject("Hose");
    hose.transform().setPosition({0.f, 1.f, 0.f});
    auto& spray = hose.addComponent<engine::ParticleSystem>();
    // 500 particles a second living 2 seconds settle at about 1,000, well below the limit of
    // 2,000, so the limit does not shape the result.
    spray.emissionRate = 500.f;
    spray.startLifetime = {2.f, 2.f};
    spray.startSpeed = {6.f, 8.f};
    spray.coneAngle = 10.f;
    spray.gravityModifier = 1.f;
    spray.collides = collides;
    spray.maxParticles = 2000;
    spray.play();
    // 150 steps cover 2.5 seconds, longer than the 2 second lifetime, so particles already expire
    // as fast as new ones appear.
    for (int i = 0; i < 150; ++i) spray.simulate(1.f / 60.f);  // fill up
    for (auto _ : state) spray.simulate(1.f / 60.f);
    state.counters["particles"] = static_cast<double>(spray.particleCount());
    engine.shutdown();
}
BENCHMARK(BM_ParticleFrame)->ArgName("collides")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
