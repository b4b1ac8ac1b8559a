#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/navigation/NavigationBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NavMeshAgent;
class Scene;

// The navigation service: bakes the navmesh of a scene when it is built (from its terrains and
// the colliders of objects marked with NavMeshSource), caches the baked mesh per scene so a
// reload skips the bake, moves the agents once per frame and answers path queries.
class Navigation : public EngineSystem {
  public:
    Navigation(Engine& engine, std::unique_ptr<NavigationBackend> backend);
    ~Navigation() override;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    NavMeshSettings settings;
    bool bakeOnSceneLoad = true;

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

    Engine& engine_;
    std::unique_ptr<NavigationBackend> backend_;
    std::vector<Handle<NavMeshAgent>> agents_;
    std::map<std::string, Cached> cache_;
    int bakes_ = 0;
};

}  // namespace engine
