/*
 * Measures navigation in two parts: baking a mesh for a 200 m field, and running engine frames
 * with 50 agents on a 100 m field. Both use the same field builder, which makes rolling ground and
 * places blocking rocks on it. The bake benchmark collects the geometry once and bakes it
 * repeatedly. The agent benchmark bakes once, then keeps the agents busy with new destinations.
 */
#include "bench/support/VirtualTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/Terrain.h"
#include "platform/navigation/DetourBackend.h"
#include "platform/navigation/InstallNavigation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vec3;

using starmane::bench::virtualTime;

// An episode-sized field: `size` metres square at one sample per metre, rolling hills, and
// rocks scattered over it as obstacles.
void buildEpisodeField(engine::Scene& scene, float size) {
    // One more sample than metres is needed for a spacing of one metre: 200 m takes 201 samples.
    const int resolution = static_cast<int>(size) + 1;
    auto data = std::make_shared<engine::TerrainData>(resolution, Vec3{size, 20.f, size});
    for (int z = 0; z < resolution; ++z) {
        for (int x = 0; x < resolution; ++x) {
            // The values lie between 0.10 and 0.20 of the 20 m height, so the ground runs from 2
            // to 4 m.
            const float h = 0.15f + 0.05f * std::sin(static_cast<float>(x) * 0.07f) *
                                        std::cos(static_cast<float>(z) * 0.05f);
            data->setNormalizedHeight(x, z, h);
        }
    }
    auto& ground = scene.createObject("Ground");
    ground.addComponent<engine::Terrain>().data = data;
    for (int i = 0; i < 60; ++i) {
        auto& rock = scene.createObject("Rock");
        // The remainder plus 10 keeps rocks at least 10 m from the edges and gives the same layout
        // in every run. On a 100 m field, rock 5 gets x = 186.5 % 80 + 10 = 36.5.
        const float x = std::fmod(static_cast<float>(i) * 37.3f, size - 20.f) + 10.f;
        const float z = std::fmod(static_cast<float>(i) * 71.9f, size - 20.f) + 10.f;
        // The ground object stays at the origin, so field coordinates can be used as world
        // coordinates. The box is 3 m high with its centre 1 m above the ground, so it reaches
        // into the slope and leaves no gap below.
        rock.transform().setPosition({x, data->heightAt(x, z) + 1.f, z});
        rock.addComponent<engine::BoxCollider>().size = {3.f, 3.f, 3.f};
        rock.addComponent<engine::NavMeshSource>().walkable = false;
    }
}

void BM_NavMeshBake200m(benchmark::State& state) {
    engine::Engine engine(virtualTime());
    buildEpisodeField(engine.scene(), 200.f);
    // Collected once before the loop, so the figure covers the bake and not the search through the
    // scene.
    const engine::NavGeometry geometry = engine::Navigation::collectGeometry(engine.scene());
    const engine::NavMeshSettings settings;
    std::size_t polygons = 0;
    for (auto _ : state) {
        // A new backend per iteration makes every bake start from nothing; creating and destroying
        // it is part of the time. The polygon count has to be read before it goes out of scope.
        platform::DetourBackend backend;
        benchmark::DoNotOptimize(backend.bake(geometry, settings));
        polygons = backend.polygonCount();
    }
    state.counters["triangles"] = static_cast<double>(geometry.triangleCount());
    state.counters["polygons"] = static_cast<double>(polygons);
    engine.shutdown();
}
BENCHMARK(BM_NavMeshBake200m)->Unit(benchmark::kMillisecond);

// One engine frame of 50 agents walking to random spots of a 100 m field (crowd update, steering
// and the transforms), new destinations as they arrive.
void BM_NavigationFrame50Agents(benchmark::State& state) {
    engine::Engine engine(virtualTime());
    auto& navigation = platform::installNavigation(engine);
    buildEpisodeField(engine.scene(), 100.f);
    // The bake comes after the field is complete and before the agents are added, so they start
    // with a mesh to walk on.
    navigation.bake();
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        auto& object = engine.scene().createObject("Agent");
        // Agents start in 5 rows of 10: agent 23 is in column 3 of row 2, at x = 32 and z = 41.
        // The height of 3 is the middle of the ground's range.
        object.transform().setPosition(
            {5.f + static_cast<float>(i % 10) * 9.f, 3.f, 5.f + static_cast<float>(i / 10) * 18.f});
        agents.push_back(&object.addComponent<engine::NavMeshAgent>());
    }
    // The fixed seed gives the same series of destinations in every run.
    engine::Random random(7);
    auto retarget = [&](engine::NavMeshAgent& agent) {
        agent.setDestination({random.range(5.f, 95.f), 3.f, random.range(5.f, 95.f)});
    };
    for (auto* agent : agents) retarget(*agent);
    for (auto _ : state) {
        starmane::bench::frame(engine);
        // Choosing new destinations belongs to the benchmark and not to the frame, so the clock
        // stops for it.
        state.PauseTiming();
        for (auto* agent : agents) {
            // An agent still waiting for its path is skipped, so it does not get another
            // destination before the last one is worked out.
            if (!agent->pathPending() && agent->remainingDistance() < 1.f) retarget(*agent);
        }
        state.ResumeTiming();
    }
    engine.shutdown();
}
BENCHMARK(BM_NavigationFrame50Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
