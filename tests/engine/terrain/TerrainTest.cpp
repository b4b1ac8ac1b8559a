/*
 * Checks that a terrain's height data, its component and its collider agree on one surface. A
 * shared hill supplies the samples: the data answers in its own local metres, the component adds
 * the object's position, and physics rays test the collider against the component. Grid samples
 * run from 0 to 20 on x and z, so objects placed at -10 have the peak above the world origin.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/Terrain.h"
#include "tests/platform/physics/PhysicsScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace starmane::testing {
namespace {

using engine::Vec3;

// A 20 × 20 m hill field: 21 samples a side, heights a smooth bump up to 4 m.
std::shared_ptr<engine::TerrainData> hills() {
    // 21 samples span 20 m, so neighbours are 1 m apart and a sample index equals a local metre.
    // Normalised height 1 means 8 m.
    auto data = std::make_shared<engine::TerrainData>(21, Vec3{20.f, 8.f, 20.f});
    for (int z = 0; z < 21; ++z) {
        for (int x = 0; x < 21; ++x) {
            const float r = std::hypot(static_cast<float>(x) - 10.f, static_cast<float>(z) - 10.f);
            // At the centre r is 0, giving 0.5 × 8 = 4 m; from r = 10 outwards the max keeps the
            // ground flat at 0.
            data->setNormalizedHeight(x, z, 0.5f * std::max(0.f, 1.f - r / 10.f));
        }
    }
    return data;
}

using TerrainTest = PhysicsScene;

TEST_F(TerrainTest, HeightsInterpolateAndClampAtTheEdges) {
    auto data = hills();
    EXPECT_NEAR(data->heightAt(10.f, 10.f), 4.f, 1e-4f);
    EXPECT_NEAR(data->heightAt(-5.f, -5.f), data->sampleHeight(0, 0), 1e-6f);
    // Halfway between samples of 4 m and 3.6 m, so the result is 3.8 m.
    EXPECT_NEAR(data->heightAt(10.5f, 10.f),
                0.5f * (data->sampleHeight(10, 10) + data->sampleHeight(11, 10)), 1e-4f);
    EXPECT_GT(data->normalAt(12.f, 10.f).x, 0.f);  // downhill towards +x
    data->setNormalizedHeight(50, 50, 1.f);        // off the grid: ignored
    data->setNormalizedHeight(0, 0, 7.f);          // clamped to the top
    EXPECT_NEAR(data->sampleHeight(0, 0), 8.f, 1e-6f);
    // A resolution of 0 is raised to 2.
    engine::TerrainData tiny(0, Vec3{-1.f});
    EXPECT_EQ(tiny.resolution(), 2);
}

TEST_F(TerrainTest, LayersAndTreesAreKeptForDrawing) {
    auto data = hills();
    data->layers = {{"Grass", {0.2f, 0.6f, 0.2f, 1.f}, {1.f, 1.f}},
                    {"Snow", {1.f, 1.f, 1.f, 1.f}, {1.f, 1.f}}};
    data->setLayer(3, 4, 1);
    data->setLayer(3, 4, 300);  // not a layer index: ignored
    EXPECT_EQ(data->layerAt(3, 4), 1);
    EXPECT_EQ(data->layerAt(4, 4), 0);
    engine::TreePrototype pine;
    pine.name = "Pine";
    data->treePrototypes.push_back(pine);
    data->trees.push_back({0, {5.f, data->heightAt(5.f, 5.f), 5.f}, 1.f, 1.5f, 30.f});

    auto& object = scene().createObject("Terrain");
    object.transform().setPosition({-10.f, 1.f, -10.f});
    auto& terrain = object.addComponent<engine::Terrain>();
    terrain.data = data;
    EXPECT_EQ(terrain.worldTreePosition(data->trees[0]).x, -5.f);
    EXPECT_EQ(engine::Terrain::active(scene()), &terrain);
    // The world origin is local (10, 10), the 4 m peak, and the object itself stands 1 m up.
    EXPECT_NEAR(terrain.sampleHeight({0.f, 0.f, 0.f}), 5.f, 1e-4f);
}

TEST_F(TerrainTest, TheColliderMatchesTheSampledSurface) {
    auto& object = scene().createObject("Terrain");
    object.transform().setPosition({-10.f, 0.f, -10.f});
    auto& terrain = object.addComponent<engine::Terrain>();
    terrain.data = hills();
    object.addComponent<engine::TerrainCollider>();
    for (const Vec3 probe : {Vec3{0.f, 0.f, 0.f}, Vec3{3.3f, 0.f, -2.7f}, Vec3{-8.f, 0.f, 6.f}}) {
        SCOPED_TRACE(probe.x);
        const auto hit = physics().raycast(probe + Vec3{0.f, 20.f, 0.f}, {0.f, -1.f, 0.f}, 40.f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, &object);
        EXPECT_NEAR(hit->point.y, terrain.sampleHeight(probe), 0.02f);
    }
}

TEST_F(TerrainTest, TerrainColliderWithoutDataStillMakesABody) {
    auto& object = scene().createObject("Empty");
    object.addComponent<engine::TerrainCollider>();
    // Builds the pending body directly, as this test steps nothing.
    physics().rebuildDirty();
    EXPECT_EQ(physics().bodyCount(), 1u);
}

}  // namespace
}  // namespace starmane::testing
