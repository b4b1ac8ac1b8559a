/*
 * Keeps a terrain as a square grid of normalized heights and layer numbers and derives metres,
 * normals and a triangle mesh from it. Reads by grid index clamp to the nearest edge sample, while
 * writes off the grid are dropped. Point heights and the mesh cut each cell along the same
 * diagonal, so they describe one surface. Terrain goes between world and local space by the
 * object's position alone.
 */
#include "engine/terrain/Terrain.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Spacing divides by resolution - 1, so fewer than two samples a side would divide by zero. The
// floor of 0.001 on each size keeps the spacing above zero too, since heightAt() and normalAt()
// divide by it.
TerrainData::TerrainData(int resolution, const Vec3& size)
    : resolution_(std::max(resolution, 2)),
      size_(glm::max(size, Vec3{0.001f})),
      heights_(static_cast<std::size_t>(resolution_ * resolution_), 0.f),
      sampleLayers_(heights_.size(), 0) {}

float TerrainData::normalizedHeight(int ix, int iz) const {
    ix = std::clamp(ix, 0, resolution_ - 1);
    iz = std::clamp(iz, 0, resolution_ - 1);
    return heights_[static_cast<std::size_t>(index(ix, iz))];
}

void TerrainData::setNormalizedHeight(int ix, int iz, float height) {
    if (!onGrid(ix, iz)) return;
    heights_[static_cast<std::size_t>(index(ix, iz))] = std::clamp(height, 0.f, 1.f);
}

float TerrainData::heightAt(float x, float z) const {
    const float gx = std::clamp(x / spacingX(), 0.f, static_cast<float>(resolution_ - 1));
    const float gz = std::clamp(z / spacingZ(), 0.f, static_cast<float>(resolution_ - 1));
    // Stops at resolution - 2 so that a point on the far edge falls in the last cell with fx = 1
    // and ix + 1 is still a real sample.
    const int ix = std::min(static_cast<int>(gx), resolution_ - 2);
    const int iz = std::min(static_cast<int>(gz), resolution_ - 2);
    const float fx = gx - static_cast<float>(ix);
    const float fz = gz - static_cast<float>(iz);
    // The same diagonal split as triangles(), so the height matches the collider's surface.
    const float h00 = sampleHeight(ix, iz);
    const float h10 = sampleHeight(ix + 1, iz);
    const float h01 = sampleHeight(ix, iz + 1);
    const float h11 = sampleHeight(ix + 1, iz + 1);
    // Each half of the cell is a plane through three corners. With h00 = 0, h10 = 2, h01 = 4 and
    // h11 = 10, the point (0.25, 0.25) gives 0 + 0.5 + 1 = 1.5, and (0.75, 0.75) gives 10 - 1.5 -
    // 2 = 6.5.
    if (fx + fz <= 1.f) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
    return h11 + (h01 - h11) * (1.f - fx) + (h10 - h11) * (1.f - fz);
}

Vec3 TerrainData::normalAt(float x, float z) const {
    const float dx = spacingX() * 0.5f;
    const float dz = spacingZ() * 0.5f;
    const float slopeX = (heightAt(x + dx, z) - heightAt(x - dx, z)) / (2.f * dx);
    const float slopeZ = (heightAt(x, z + dz) - heightAt(x, z - dz)) / (2.f * dz);
    return glm::normalize(Vec3{-slopeX, 1.f, -slopeZ});
}

int TerrainData::layerAt(int ix, int iz) const {
    ix = std::clamp(ix, 0, resolution_ - 1);
    iz = std::clamp(iz, 0, resolution_ - 1);
    return sampleLayers_[static_cast<std::size_t>(index(ix, iz))];
}

void TerrainData::setLayer(int ix, int iz, int layer) {
    // Samples store their layer in one byte, hence the limit of 255.
    if (!onGrid(ix, iz) || layer < 0 || layer > 255) return;
    sampleLayers_[static_cast<std::size_t>(index(ix, iz))] = static_cast<std::uint8_t>(layer);
}

void TerrainData::triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    // Vertices already in the list are kept, so the new indices are offset by their count.
    const int base = static_cast<int>(vertices.size());
    for (int iz = 0; iz < resolution_; ++iz) {
        for (int ix = 0; ix < resolution_; ++ix) {
            vertices.push_back({static_cast<float>(ix) * spacingX(), sampleHeight(ix, iz),
                                static_cast<float>(iz) * spacingZ()});
        }
    }
    // Counter-clockwise seen from above (+y), split along the (ix+1, iz)–(ix, iz+1) diagonal.
    for (int iz = 0; iz + 1 < resolution_; ++iz) {
        for (int ix = 0; ix + 1 < resolution_; ++ix) {
            const int a = base + index(ix, iz);
            const int b = base + index(ix + 1, iz);
            const int c = base + index(ix, iz + 1);
            const int d = base + index(ix + 1, iz + 1);
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
}

float Terrain::sampleHeight(const Vec3& worldPosition) const {
    const Vec3 origin = transform().position();
    if (!data) return origin.y;
    return origin.y + data->heightAt(worldPosition.x - origin.x, worldPosition.z - origin.z);
}

Vec3 Terrain::worldTreePosition(const TreeInstance& tree) const {
    return transform().position() + tree.position;
}

Terrain* Terrain::active(const Scene& scene) {
    return scene.findComponent<Terrain>();
}

}  // namespace engine
