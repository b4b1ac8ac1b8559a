/*
 * Rewrites the terrain's data on activation, trees first and then ground, each behind its own
 * switch. Creation settles which manager holds the shared slot.
 */
#include "game/level/TerrainManager.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace starmane {

void TerrainManager::created() {
    // The comparison with this keeps a manager already in the slot from destroying its own object.
    if (TerrainManager* earlier = Instance.get(); earlier && earlier != this) {
        earlier->object().scene().destroy(earlier->object());
    }
    Instance.replace(*this);
}

void TerrainManager::activated() {
    if (!terrain || !terrain->data) return;
    engine::TerrainData& data = *terrain->data;
    if (swapTrees) dressTrees(data);
    if (swapGroundLayers) dressGround(data);
}

void TerrainManager::ShowTrees(bool shown) {
    if (terrain) terrain->drawTrees = shown;
}

void TerrainManager::dressTrees(engine::TerrainData& data) {
    ontrees = data.treePrototypes;
    // A terrain with fewer tree kinds, or fewer templates given, dresses what both have.
    const std::size_t dressed = std::min({ontrees.size(), trees.size(), std::size_t{2}});
    for (std::size_t i = 0; i < dressed; ++i) ontrees[i].model = trees[i];
    // The edited copy goes back whole, so tree kinds beyond the dressed ones keep their models.
    data.treePrototypes = ontrees;
}

void TerrainManager::dressGround(engine::TerrainData& data) const {
    if (TerrainTextures.empty()) return;
    data.layers.clear();
    // Each layer is taken by value, so the tile size set here leaves TerrainTextures unchanged.
    for (engine::TerrainLayer layer : TerrainTextures) {
        layer.tileSize = {1.f, 1.f};
        data.layers.push_back(std::move(layer));
    }
}

}  // namespace starmane
