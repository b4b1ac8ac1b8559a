#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/Terrain.h"

#include <memory>

namespace starmane::testing {

// 40 × 40 m of flat ground centred on the origin with a 16 m wall across it at z = 0 (x from -8
// to 8), kept out of the navmesh: the straight way from one side to the other is blocked.
inline void buildWalledField(engine::Scene& scene) {
    auto& ground = scene.createObject("Ground");
    ground.transform().setPosition({-20.f, 0.f, -20.f});
    auto& terrain = ground.addComponent<engine::Terrain>();
    terrain.data = std::make_shared<engine::TerrainData>(33, engine::Vec3{40.f, 10.f, 40.f});
    ground.addComponent<engine::TerrainCollider>();

    auto& wall = scene.createObject("Wall");
    wall.transform().setPosition({0.f, 1.5f, 0.f});
    wall.addComponent<engine::BoxCollider>().size = {16.f, 3.f, 1.f};
    wall.addComponent<engine::NavMeshSource>().walkable = false;
}

}  // namespace starmane::testing
