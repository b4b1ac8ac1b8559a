#pragma once

#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>

namespace engine {
class TerrainData;
}

namespace engine::render {

// The ground surface of a terrain in its local metres: flat-shaded cells coloured by their
// ground layer, with a faint per-cell shade so wide fields don't read as one flat sheet.
std::shared_ptr<const MeshData> terrainMesh(const TerrainData& terrain);

// A cheap fingerprint of the heights and layers, so a drawn mesh is rebuilt only after edits.
std::uint64_t terrainFingerprint(const TerrainData& terrain);

}  // namespace engine::render
