#include "bench/support/VirtualTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "platform/physics/InstallPhysics.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using engine::Vec3;

using starmane::bench::virtualTime;

enum Layout { Heap, Field };

// Where body i of 1,000 starts: a 10 × 10 × 10 lattice 1.6 m apart that falls into one heap
// (every body leaning on others), or a 32 × 32 field 2 m apart, each dropped from its own height
// onto open ground (a level's loose props).
Vec3 startOf(int i, Layout layout) {
    if (layout == Heap) {
        return {(static_cast<float>(i % 10) - 4.5f) * 1.6f,
                1.f + static_cast<float>(i / 100) * 1.6f,
                (static_cast<float>((i / 10) % 10) - 4.5f) * 1.6f};
    }
    return {(static_cast<float>(i % 32) - 15.5f) * 2.f, 1.f + static_cast<float>(i % 7) * 0.7f,
            (static_cast<float>(i / 32) - 15.5f) * 2.f};
}

// 1,000 boxes and balls falling onto a floor, hitting it and each other; every 150 steps the
// drop starts again, so the figure mixes falling, colliding and resting bodies rather than a
// world gone to sleep.
void BM_PhysicsStep1000DynamicBodies(benchmark::State& state, Layout layout) {
    engine::Engine engine(virtualTime());
    auto& physics = platform::installPhysics(engine);
    auto& floor = engine.scene().createObject("Floor");
    floor.transform().setPosition({0.f, -0.5f, 0.f});
    floor.addComponent<engine::BoxCollider>().size = {80.f, 1.f, 80.f};
    struct Drop {
        engine::SceneObject* object;
        engine::RigidBody* body;
        Vec3 start;
    };
    std::vector<Drop> drops;
    for (int i = 0; i < 1000; ++i) {
        auto& object = engine.scene().createObject("Body");
        const Vec3 start = startOf(i, layout);
        object.transform().setPosition(start);
        if (i % 2 == 0)
            object.addComponent<engine::BoxCollider>();
        else
            object.addComponent<engine::SphereCollider>();
        drops.push_back({&object, &object.addComponent<engine::RigidBody>(), start});
    }
    physics.rebuildDirty();
    int steps = 0;
    for (auto _ : state) {
        physics.physicsStep(0.02f);
        if (++steps % 150 == 0) {
            state.PauseTiming();
            for (const Drop& drop : drops) {
                drop.object->transform().setPositionAndRotation(drop.start,
                                                                engine::identityRotation());
                drop.body->setVelocity(Vec3{0.f});
                drop.body->setAngularVelocity(Vec3{0.f});
            }
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = static_cast<double>(physics.bodyCount());
    engine.shutdown();
}
BENCHMARK_CAPTURE(BM_PhysicsStep1000DynamicBodies, field, Field)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PhysicsStep1000DynamicBodies, heap, Heap)->Unit(benchmark::kMillisecond);

// A ray and a sphere cast across a field of 1,000 static boxes on several layers.
void BM_PhysicsQueries(benchmark::State& state) {
    engine::Engine engine(virtualTime());
    auto& physics = platform::installPhysics(engine);
    for (int i = 0; i < 1000; ++i) {
        auto& object = engine.scene().createObject("Box");
        object.setLayer(i % 4);
        object.transform().setPosition(
            {static_cast<float>(i % 32) * 3.f, 0.f, static_cast<float>(i / 32) * 3.f});
        object.addComponent<engine::BoxCollider>();
    }
    physics.rebuildDirty();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            physics.raycast({-5.f, 0.f, 45.f}, {1.f, 0.f, 0.f}, 200.f, engine::layerBit(3)));
        benchmark::DoNotOptimize(
            physics.sphereCast({-5.f, 0.f, 45.f}, 0.3f, {1.f, 0.f, 0.f}, 200.f));
    }
    engine.shutdown();
}
BENCHMARK(BM_PhysicsQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
