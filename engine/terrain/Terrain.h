#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A ground layer: what a patch of terrain is covered with. We ship no textures, so a layer
// is a colour (and the tile size a texture would repeat at).
struct TerrainLayer {
    std::string name;
    Color color{0.4f, 0.6f, 0.3f, 1.f};
    Vec2 tileSize{1.f, 1.f};
};

// A kind of tree. `model` builds the tree object if game code wants real ones; the renderer
// draws a prototype as a trunk and a crown of these sizes and colours.
struct TreePrototype {
    std::string name;
    Template model;
    float height = 5.f;
    float crownRadius = 1.5f;
    float trunkRadius = 0.2f;
    Color trunkColor{0.45f, 0.3f, 0.15f, 1.f};
    Color crownColor{0.2f, 0.5f, 0.2f, 1.f};
};

// One tree on the terrain. `position` is relative to the terrain's origin, in metres, with y
// on the ground.
struct TreeInstance {
    int prototype = 0;
    Vec3 position{0.f};
    float widthScale = 1.f;
    float heightScale = 1.f;
    float rotation = 0.f;  // degrees about the up axis
};

// The data of a terrain: a square height field of resolution × resolution samples spread over
// size.x × size.z metres, heights in [0, 1] times size.y, one ground layer per sample, trees.
// Sample (ix, iz) lies at x = ix / (resolution - 1) * size.x, z = iz / (resolution - 1) * size.z.
class TerrainData {
  public:
    // At least 2 × 2 samples; everything flat at height 0, all of layer 0.
    TerrainData(int resolution, const Vec3& size);

    int resolution() const { return resolution_; }
    const Vec3& size() const { return size_; }
    float spacingX() const { return size_.x / static_cast<float>(resolution_ - 1); }
    float spacingZ() const { return size_.z / static_cast<float>(resolution_ - 1); }

    // Normalized heights, row by row (iz major): heights()[iz * resolution + ix].
    const std::vector<float>& heights() const { return heights_; }
    float normalizedHeight(int ix, int iz) const;            // clamped to the grid
    void setNormalizedHeight(int ix, int iz, float height);  // clamped to [0, 1]; ignored off grid
    // Height in metres at a sample, and bilinearly between samples (local x, z in metres;
    // clamped to the terrain's edges).
    float sampleHeight(int ix, int iz) const { return normalizedHeight(ix, iz) * size_.y; }
    float heightAt(float x, float z) const;
    Vec3 normalAt(float x, float z) const;

    std::vector<TerrainLayer> layers;
    // The layer index of each sample, same order as heights(); indices beyond `layers` draw
    // as layer 0.
    const std::vector<std::uint8_t>& sampleLayers() const { return sampleLayers_; }
    int layerAt(int ix, int iz) const;
    void setLayer(int ix, int iz, int layer);

    std::vector<TreePrototype> treePrototypes;
    std::vector<TreeInstance> trees;

    // Triangles of the surface (two per grid cell), in terrain-local metres: for the navmesh.
    void triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const;

  private:
    int index(int ix, int iz) const { return iz * resolution_ + ix; }
    bool onGrid(int ix, int iz) const {
        return ix >= 0 && iz >= 0 && ix < resolution_ && iz < resolution_;
    }

    int resolution_;
    Vec3 size_;
    std::vector<float> heights_;
    std::vector<std::uint8_t> sampleLayers_;
};

// A terrain in the scene: its data placed at the object's position (rotation and scale are
// ignored, as terrains are axis aligned). A TerrainCollider next to it gives physics and the
// navmesh its surface.
class Terrain : public Component {
  public:
    std::shared_ptr<TerrainData> data;
    bool drawTrees = true;  // the HUD's tree toggle

    // The ground height in world metres below a world position (the terrain's base height
    // outside it, or with no data).
    float sampleHeight(const Vec3& worldPosition) const;
    Vec3 worldTreePosition(const TreeInstance& tree) const;
    // The first active terrain of the scene, or null.
    static Terrain* active(const class Scene& scene);
};

}  // namespace engine
