#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/Terrain.h"

#include <memory>

namespace starmane::testing {

// 60 × 60 m of flat ground centred on the origin, for agents on the navmesh.
inline void buildFlatField(engine::Scene& scene) {
    auto& ground = scene.createObject("Ground");
    ground.transform().setPosition({-30.f, 0.f, -30.f});
    auto& terrain = ground.addComponent<engine::Terrain>();
    terrain.data = std::make_shared<engine::TerrainData>(33, engine::Vec3{60.f, 10.f, 60.f});
    ground.addComponent<engine::TerrainCollider>();
}

}  // namespace starmane::testing
