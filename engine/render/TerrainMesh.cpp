/*
 * Turns a terrain's height samples and ground layers into a coloured mesh, and hashes the same
 * data so that a caller can tell when the mesh is out of date.
 */
#include "engine/render/TerrainMesh.h"

#include "engine/terrain/Terrain.h"

#include <bit>
#include <cstdint>

namespace engine::render {
namespace {

Color layerColor(const TerrainData& terrain, int ix, int iz) {
    const auto layer = static_cast<std::size_t>(terrain.layerAt(ix, iz));
    if (terrain.layers.empty()) return Color(0.4f, 0.6f, 0.3f, 1.f);
    // A layer index past the end of the list falls back to the first layer.
    const TerrainLayer& chosen =
        layer < terrain.layers.size() ? terrain.layers[layer] : terrain.layers.front();
    return chosen.color;
}

float cellShade(int ix, int iz) {
    std::uint32_t hash =
        static_cast<std::uint32_t>(ix) * 73856093u ^ static_cast<std::uint32_t>(iz) * 19349663u;
    hash = (hash ^ (hash >> 13)) * 0x5bd1e995u;
    // The low hash byte maps to a factor from 0.96 to 1.04. It depends on the cell alone, so a
    // rebuild gives each cell the same shade again.
    return 0.96f + 0.08f * static_cast<float>(hash & 0xFFu) / 255.f;
}

}  // namespace

std::shared_ptr<const MeshData> terrainMesh(const TerrainData& terrain) {
    auto mesh = std::make_shared<MeshData>();
    const int n = terrain.resolution();
    auto at = [&](int ix, int iz) {
        return Vec3{static_cast<float>(ix) * terrain.spacingX(), terrain.sampleHeight(ix, iz),
                    static_cast<float>(iz) * terrain.spacingZ()};
    };
    // Cells lie between samples: a resolution of 3 gives 2 × 2 cells and 8 triangles.
    for (int iz = 0; iz + 1 < n; ++iz) {
        for (int ix = 0; ix + 1 < n; ++ix) {
            Color color = layerColor(terrain, ix, iz);
            color = Color(Vec3(color) * cellShade(ix, iz), 1.f);
            mesh->addQuad(at(ix, iz), at(ix, iz + 1), at(ix + 1, iz + 1), at(ix + 1, iz), color);
        }
    }
    return mesh;
}

std::uint64_t terrainFingerprint(const TerrainData& terrain) {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(terrain.resolution()));
    // Hashing the exact bits means that even the smallest change to one height changes the result.
    for (float height : terrain.heights()) mix(std::bit_cast<std::uint32_t>(height));
    for (std::uint8_t layer : terrain.sampleLayers()) mix(layer);
    for (const TerrainLayer& layer : terrain.layers) {
        // The unequal weights let colours with swapped channels differ.
        mix(std::bit_cast<std::uint32_t>(layer.color.r + 3.f * layer.color.g +
                                         7.f * layer.color.b));
    }
    mix(std::bit_cast<std::uint32_t>(terrain.size().x + terrain.size().y + terrain.size().z));
    return hash;
}

}  // namespace engine::render
