/*
 * Turns a scene's terrains and marked colliders into triangles, hashes them with the settings into
 * a key, and gets the mesh for that key from memory, from a file or from a fresh bake. A bake
 * first clears the agents' ids and hands out new ones once the backend holds the mesh. At the end
 * of a frame, placed agents are called before and after the backend's step. Both paths share the
 * agent list, and an agent without an id is skipped until a mesh places it.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/Terrain.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// FNV-1a over raw bytes: a key that changes when the geometry or the settings do.
struct Hasher {
    std::uint64_t value = 1469598103934665603ull;
    // Successive calls chain through value, so the order of the adds is part of the key.
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
};

std::uint64_t keyOf(const NavGeometry& geometry, const NavMeshSettings& settings,
                    std::uint32_t recipe) {
    Hasher hash;
    hash.add(geometry.vertices.data(), geometry.vertices.size() * sizeof(Vec3));
    hash.add(geometry.indices.data(), geometry.indices.size() * sizeof(int));
    // vector<bool> packs its flags and has no array of bools to point at, so they are hashed one
    // by one.
    for (bool walkable : geometry.walkable) hash.add(&walkable, sizeof walkable);
    // Hashed as raw bytes, which works while the settings hold only plain numbers without padding;
    // a pointer or a gap would make equal settings give different keys.
    hash.add(&settings, sizeof settings);
    hash.add(&recipe, sizeof recipe);
    return hash.value;
}

std::uint64_t checksumOf(const std::vector<std::uint8_t>& data) {
    Hasher hash;
    hash.add(data.data(), data.size());
    return hash.value;
}

// A cache file: this header, then the mesh data.
struct CacheHeader {
    // Written and read as raw memory, so a change to the header's layout needs a new magic to keep
    // older files from being misread.
    std::array<char, 8> magic{'S', 'M', 'N', 'A', 'V', 'M', 'S', '1'};
    std::uint64_t key = 0;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};
// 268,435,456 bytes; bounds the size a header may claim before memory is allocated for it.
constexpr std::uint64_t largestCacheFile = 256ull << 20;

// The eight corners of a box of half extents `half` around `center`, in world space.
std::vector<Vec3> boxCorners(const Transform& at, const Vec3& center, const Vec3& half) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign of x, y and z: corner 5 (binary 101) is (+, -, +).
        // The face table in boxTriangles relies on this numbering.
        const Vec3 sign{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f};
        corners.push_back(at.transformPoint(center + sign * half));
    }
    return corners;
}

// Twelve triangles of a box from its corners, each facing outwards.
std::vector<int> boxTriangles(const std::vector<Vec3>& corners) {
    static constexpr std::array<std::array<int, 4>, 6> faces{
        {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}}};
    Vec3 middle{0.f};
    for (const Vec3& corner : corners) middle += corner / 8.f;
    std::vector<int> triangles;
    for (const auto& face : faces) {
        // Each face's quad is split along the diagonal from its first to its third corner. Its
        // listed winding need not be right, as the test below swaps two corners where needed: for
        // a box of half extent 1, triangle 4, 6, 7 has normal (0, 0, -4) on the +z side, so it
        // becomes 4, 7, 6.
        for (const auto& tri :
             {std::array{face[0], face[1], face[2]}, std::array{face[0], face[2], face[3]}}) {
            const Vec3& a = corners[tri[0]];
            const Vec3& b = corners[tri[1]];
            const Vec3& c = corners[tri[2]];
            // Recast's up-facing triangles wind so that (b - a) x (c - a) points outwards.
            const bool outwards = glm::dot(glm::cross(b - a, c - a), a - middle) > 0.f;
            triangles.insert(triangles.end(),
                             outwards ? std::initializer_list<int>{tri[0], tri[1], tri[2]}
                                      : std::initializer_list<int>{tri[0], tri[2], tri[1]});
        }
    }
    return triangles;
}

void addCollider(NavGeometry& geometry, const Collider& collider, bool walkable) {
    if (collider.isTrigger() || !collider.activeAndEnabled()) return;
    if (dynamic_cast<const TerrainCollider*>(&collider)) return;  // terrains are added whole
    const Transform& at = collider.transform();
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider); mesh && mesh->mesh) {
        std::vector<Vec3> world;
        for (const Vec3& v : mesh->mesh->vertices)
            world.push_back(at.transformPoint(v + mesh->center));
        geometry.addTriangles(world, mesh->mesh->indices, walkable);
        return;
    }
    // Spheres and capsules are baked as their bounding boxes, so agents keep clear of the corners
    // too.
    Vec3 half{0.5f};
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        half = glm::abs(box->size) * 0.5f;
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&collider))
        half = Vec3{ball->radius};
    if (const auto* pill = dynamic_cast<const CapsuleCollider*>(&collider)) {
        // A capsule is never shorter than its two caps: height 0.6 with radius 0.5 gives a half
        // height of 0.5, not 0.3.
        half = {pill->radius, std::max(pill->height * 0.5f, pill->radius), pill->radius};
    }
    const auto corners = boxCorners(at, collider.center, half);
    geometry.addTriangles(corners, boxTriangles(corners), walkable);
}

std::string cacheFileName(std::uint64_t key) {
    return format("navmesh-{:016x}.bin", key);
}

// The mesh a cache file holds for the key; none when there is no such file or it is damaged.
std::optional<std::vector<std::uint8_t>> readCacheFile(const std::filesystem::path& path,
                                                       std::uint64_t key) {
    std::ifstream in(path, std::ios::binary);
    // A missing file is the normal case of a mesh not saved yet, so it gets no warning, unlike the
    // failures below.
    if (!in) return std::nullopt;
    CacheHeader header;
    const CacheHeader expected;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    std::vector<std::uint8_t> data;
    // A file too short for the header leaves the stream failed, so the header's fields are not
    // looked at. The size is checked before the resize that uses it.
    if (in && header.magic == expected.magic && header.key == key && header.size > 0 &&
        header.size <= largestCacheFile) {
        data.resize(header.size);
        in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Nothing may follow the data: a longer file is not the one that was written.
        if (in && in.peek() == std::ifstream::traits_type::eof() &&
            checksumOf(data) == header.checksum) {
            return data;
        }
    }
    log::warn("The navmesh cache file {} is damaged; it is not used", path.string());
    return std::nullopt;
}

}  // namespace

void NavGeometry::addTriangles(const std::vector<Vec3>& worldVertices,
                               const std::vector<int>& triangles, bool isWalkable) {
    // Indices arrive relative to worldVertices and are shifted past what is already stored: with 8
    // vertices present, triangle 0, 1, 2 becomes 8, 9, 10.
    const int base = static_cast<int>(vertices.size());
    const int count = static_cast<int>(worldVertices.size());
    vertices.insert(vertices.end(), worldVertices.begin(), worldVertices.end());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // A triangle with an index out of range is dropped whole, along with its walkable flag, so
        // the flags stay one per triangle.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        indices.insert(indices.end(), {base + a, base + b, base + c});
        walkable.push_back(isWalkable);
    }
}

float NavPath::length() const {
    float total = 0.f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

Navigation::Navigation(Engine& engine, std::unique_ptr<NavigationBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {}

Navigation::~Navigation() = default;

// The order in which components are visited shapes the vertex and index lists, and so the cache
// key. Terrains are moved by their position only; rotation and scale are not applied.
NavGeometry Navigation::collectGeometry(const Scene& scene) {
    NavGeometry geometry;
    for (const Terrain* terrain : scene.findComponents<Terrain>()) {
        if (!terrain->data) continue;
        std::vector<Vec3> vertices;
        std::vector<int> indices;
        terrain->data->triangles(vertices, indices);
        const Vec3 origin = terrain->transform().position();
        for (Vec3& v : vertices) v += origin;
        geometry.addTriangles(vertices, indices, true);
    }
    for (const NavMeshSource* source : scene.findComponents<NavMeshSource>()) {
        for (const Collider* collider : source->object().getComponentsInChildren<Collider>()) {
            addCollider(geometry, *collider, source->walkable);
        }
    }
    return geometry;
}

bool Navigation::bake() {
    const NavGeometry geometry = collectGeometry(engine_.scene());
    // Backend ids do not outlive a bake, so they are forgotten before anything can fail; on an
    // early return the agents stay unplaced.
    for (const auto& agent : agents_) {
        if (agent) agent->unplaced();
    }
    if (geometry.triangleCount() == 0) {
        log::info("No navmesh for scene \"{}\": it has no terrain or navmesh sources",
                  engine_.scenes().activeSceneName());
        return false;
    }
    const std::uint64_t key = keyOf(geometry, settings, backend_->bakeRecipe());
    if (!loadCached(key)) {
        // Counted before the attempt, so a failed bake counts too.
        ++bakes_;
        if (!backend_->bake(geometry, settings)) return false;
        std::vector<std::uint8_t> data = backend_->save();
        // Must come before remember(), which moves the data away.
        writeCacheFile(key, data);
        remember(key, std::move(data));
    }
    for (const auto& agent : agents_) {
        if (agent)
            agent->placed(backend_->addAgent(agent->transform().position(), agent->params()));
    }
    return true;
}

bool Navigation::loadCached(std::uint64_t key) {
    auto it = std::find_if(cache_.begin(), cache_.end(),
                           [key](const Cached& cached) { return cached.key == key; });
    if (it != cache_.end()) {
        // Moves the hit to the back, the most recently used end: [A, B, C] with a hit on A becomes
        // [B, C, A]. If the backend refuses the data, no file is tried and bake() makes the mesh
        // anew.
        std::rotate(it, it + 1, cache_.end());
        return backend_->load(cache_.back().data, settings);
    }
    if (cacheFolder_ && loadFile(*cacheFolder_ / cacheFileName(key), key)) return true;
    return std::any_of(shippedFolders_.begin(), shippedFolders_.end(), [&](const auto& folder) {
        return loadFile(folder / cacheFileName(key), key);
    });
}

bool Navigation::loadFile(const std::filesystem::path& file, std::uint64_t key) {
    auto data = readCacheFile(file, key);
    if (!data) return false;
    if (!backend_->load(*data, settings)) {
        log::warn("The navmesh cache file {} does not open; it is not used", file.string());
        return false;
    }
    // Kept only after the backend has accepted it. A shipped mesh enters memory this way but is
    // not copied to the cache folder.
    remember(key, std::move(*data));
    return true;
}

void Navigation::remember(std::uint64_t key, std::vector<std::uint8_t> data) {
    // Keeps one entry per key, so a rebaked mesh replaces its old data rather than pushing another
    // mesh out.
    std::erase_if(cache_, [key](const Cached& cached) { return cached.key == key; });
    cache_.push_back({key, std::move(data)});
    if (cache_.size() > meshesKept) cache_.erase(cache_.begin());
}

void Navigation::writeCacheFile(std::uint64_t key, const std::vector<std::uint8_t>& data) const {
    if (!cacheFolder_ || data.empty()) return;
    const auto path = *cacheFolder_ / cacheFileName(key);
    // Written aside and renamed over, so a run cut short never leaves half a file.
    auto partial = path;
    partial += ".part";
    std::error_code error;
    // A failure here is not checked; it shows up when the file below cannot be opened.
    std::filesystem::create_directories(*cacheFolder_, error);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        CacheHeader header;
        header.key = key;
        header.size = data.size();
        header.checksum = checksumOf(data);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        // Closing flushes what is still buffered, so a full disk is noticed by the check below,
        // before the rename.
        out.close();
        if (!out) {
            log::warn("The navmesh cache file {} could not be written", partial.string());
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, path, error);
    if (error) {
        log::warn("The navmesh cache file {} could not be saved: {}", path.string(),
                  error.message());
        std::filesystem::remove(partial, error);
    }
}

void Navigation::addAgent(NavMeshAgent& agent) {
    agents_.push_back(handleTo(agent));
    // Without a mesh the agent is only listed; the next successful bake places it.
    if (backend_->ready())
        agent.placed(backend_->addAgent(agent.transform().position(), agent.params()));
}

void Navigation::removeAgent(NavMeshAgent& agent) {
    if (agent.id_ != noAgent) backend_->removeAgent(agent.id_);
    agent.unplaced();
    // Clears out handles of destroyed agents along the way.
    std::erase_if(agents_,
                  [&agent](const auto& handle) { return !handle || handle.refersTo(&agent); });
}

void Navigation::sceneLoaded() {
    if (bakeOnSceneLoad) bake();
}

void Navigation::endFrame() {
    if (!backend_->ready()) return;
    std::erase_if(agents_, [](const auto& handle) { return !handle; });
    const auto agents = agents_;  // an agent's move may switch others off
    for (const auto& agent : agents) {
        // The id is tested again for each agent, since an earlier one's call may have unplaced it.
        if (agent && agent->id_ != noAgent) agent->beforeUpdate(*backend_);
    }
    const float seconds = engine_.time().delta();
    // With no time passed, agents still get beforeUpdate, but the crowd does not move and
    // afterUpdate is skipped.
    if (seconds <= 0.f) return;
    backend_->update(seconds);
    for (const auto& agent : agents) {
        if (agent && agent->id_ != noAgent) agent->afterUpdate(*backend_, seconds);
    }
}

}  // namespace engine
