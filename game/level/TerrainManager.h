#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "engine/terrain/Terrain.h"

#include <vector>

namespace starmane {

// Dresses an episode's terrain when it loads: the first two tree kinds take this episode's
// tree templates and the ground layers become this episode's ground colours. The last one
// made is `Instance`; an earlier one is removed.
class TerrainManager : public engine::Component {
  public:
    static inline engine::SingletonSlot<TerrainManager> Instance;

    std::vector<engine::Template> trees;
    // The terrain's tree kinds as last read.
    std::vector<engine::TreePrototype> ontrees;
    std::vector<engine::TerrainLayer> TerrainTextures;
    engine::Handle<engine::Terrain> terrain;
    // What dressing the terrain changes.
    bool swapTrees = true;
    bool swapGroundLayers = true;

    // The trees drawn on the terrain, or not (a lighter frame on slow devices).
    void ShowTrees(bool shown);

    void created() override;
    void activated() override;

  private:
    void dressTrees(engine::TerrainData& data);
    void dressGround(engine::TerrainData& data) const;
};

}  // namespace starmane
