#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/navigation/NavigationBackend.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class NavMeshAgent;
class Scene;

// The navigation service: bakes the navmesh of a scene when it is built (from its terrains and
// the colliders of objects marked with NavMeshSource), moves the agents once per frame and
// answers path queries. Baked meshes are kept by a hash of what went into the bake, so a scene
// built again from the same geometry (the same world reloaded) skips the bake: in memory for
// the process, and in files of a cache folder when one is set; meshes baked when the game was
// built are read from its shipped folders, never written there. A file is checked before use; a
// damaged one is baked again and the bake saved in the cache folder.
class Navigation : public EngineSystem {
  public:
    Navigation(Engine& engine, std::unique_ptr<NavigationBackend> backend);
    ~Navigation() override;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    NavMeshSettings settings;
    bool bakeOnSceneLoad = true;
    // Where baked meshes are saved for later runs; none: in memory only.
    void setCacheFolder(std::filesystem::path folder) { cacheFolder_ = std::move(folder); }
    // Read after the cache folder, in the order added.
    void addShippedFolder(std::filesystem::path folder) {
        shippedFolders_.push_back(std::move(folder));
    }
    static constexpr std::size_t meshesKept = 8;  // in memory, the most recently used

    // Bakes (or takes from the cache) the current scene's mesh now; agents are placed again.
    bool bake();
    bool ready() const { return backend_->ready(); }
    // Bakes actually run (not served from the cache), for tests and logs.
    int bakeCount() const { return bakes_; }
    static NavGeometry collectGeometry(const Scene& scene);

    NavPath findPath(const Vec3& from, const Vec3& to) const {
        return backend_->findPath(from, to);
    }
    std::optional<Vec3> nearestPoint(const Vec3& point, float reach = 2.f) const {
        return backend_->nearestPoint(point, reach);
    }

    // For NavMeshAgent.
    NavigationBackend& backend() { return *backend_; }
    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);

    void sceneLoaded() override;
    void endFrame() override;
    const char* profilePhase() const override { return "navigation"; }

  private:
    struct Cached {
        std::uint64_t key = 0;
        std::vector<std::uint8_t> data;
    };
    // A mesh for the key from memory, the cache folder or a shipped one, loaded into the backend.
    bool loadCached(std::uint64_t key);
    bool loadFile(const std::filesystem::path& file, std::uint64_t key);
    void remember(std::uint64_t key, std::vector<std::uint8_t> data);
    void writeCacheFile(std::uint64_t key, const std::vector<std::uint8_t>& data) const;

    Engine& engine_;
    std::unique_ptr<NavigationBackend> backend_;
    std::vector<Handle<NavMeshAgent>> agents_;
    std::vector<Cached> cache_;  // least recently used first
    std::optional<std::filesystem::path> cacheFolder_;
    std::vector<std::filesystem::path> shippedFolders_;
    int bakes_ = 0;
};

}  // namespace engine
