/*
 * Times single moves of a character controller over hilly terrain with scattered boxes. The setup
 * fills the height data, places the ground, the boxes and the hero, and then has physics take in
 * the new colliders. The loop calls move directly with a slowly turning direction, so no engine
 * frame is part of the figure.
 */
#include "bench/support/VirtualTime.h"
#include "engine/character/CharacterController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/terrain/Terrain.h"
#include "platform/physics/InstallPhysics.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using engine::Vec3;

// One frame's move of the character over a 200 m hilly terrain among 200 boxes: the sweeps up,
// sideways, down and the push-out.
void BM_CharacterMove(benchmark::State& state) {
    engine::Engine engine(starmane::bench::virtualTime());
    auto& physics = platform::installPhysics(engine);
    auto data = std::make_shared<engine::TerrainData>(201, Vec3{200.f, 20.f, 200.f});
    for (int z = 0; z < 201; ++z) {
        for (int x = 0; x < 201; ++x) {
            // The values run from 0.15 to 0.25 of the 20 m height, so the hills lie between 3 and
            // 5 m.
            data->setNormalizedHeight(x, z,
                                      0.2f + 0.05f * std::sin(static_cast<float>(x) * 0.1f) *
                                                 std::cos(static_cast<float>(z) * 0.08f));
        }
    }
    auto& ground = engine.scene().createObject("Ground");
    // The shift puts the middle of the 200 m field at the origin, where the hero starts.
    ground.transform().setPosition({-100.f, 0.f, -100.f});
    ground.addComponent<engine::Terrain>().data = data;
    ground.addComponent<engine::TerrainCollider>();
    for (int i = 0; i < 200; ++i) {
        auto& crate = engine.scene().createObject("Crate");
        // The remainders scatter the boxes the same way in every run, within 90 m of the centre:
        // box 20 gets 274 % 180 - 90 = 4 for x.
        crate.transform().setPosition({std::fmod(static_cast<float>(i) * 13.7f, 180.f) - 90.f, 5.f,
                                       std::fmod(static_cast<float>(i) * 29.3f, 180.f) - 90.f});
        crate.addComponent<engine::BoxCollider>().size = {2.f, 2.f, 2.f};
    }
    auto& hero = engine.scene().createObject("Hero");
    hero.transform().setPosition({0.f, 10.f, 0.f});
    auto& controller = hero.addComponent<engine::CharacterController>();
    // No frame runs before the loop, so the colliders are brought up to date by hand before the
    // first move.
    physics.rebuildDirty();
    float angle = 0.f;
    for (auto _ : state) {
        // A step of 0.1 m that turns by 0.01 rad follows a circle of about 10 m radius, so free
        // movement stays well inside the field. The downward part keeps pressing the hero to the
        // ground.
        angle += 0.01f;
        benchmark::DoNotOptimize(
            controller.move({std::cos(angle) * 0.1f, -0.2f, std::sin(angle) * 0.1f}));
    }
    engine.shutdown();
}
BENCHMARK(BM_CharacterMove)->Unit(benchmark::kMicrosecond);

}  // namespace
