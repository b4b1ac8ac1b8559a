#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// How the navmesh is baked: the agent it is made for and the voxel grid it is sampled at.
struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentClimb = 0.4f;     // highest step walked up
    float agentMaxSlope = 45.f;  // degrees
    float cellSize = 0.3f;       // metres across one voxel
    float cellHeight = 0.2f;
    float minRegionArea = 8.f;  // square metres; smaller islands are dropped
    int maxAgents = 128;
    friend bool operator==(const NavMeshSettings&, const NavMeshSettings&) = default;
};

// World-space triangles to bake; unwalkable ones still block (obstacles).
struct NavGeometry {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::vector<bool> walkable;  // one per triangle
    void addTriangles(const std::vector<Vec3>& worldVertices, const std::vector<int>& triangles,
                      bool isWalkable);
    std::size_t triangleCount() const { return indices.size() / 3; }
};

enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  // from the start to the (reachable) end
    float length() const;
};

using AgentId = int;
inline constexpr AgentId noAgent = -1;

struct AgentParams {
    float radius = 0.5f;
    float height = 2.f;
    float maxSpeed = 3.5f;
    float maxAcceleration = 8.f;
    friend bool operator==(const AgentParams&, const AgentParams&) = default;
};

struct AgentState {
    Vec3 position{0.f};
    Vec3 velocity{0.f};
    bool pathPending = false;  // a path is asked for but not planned yet
    bool hasPath = false;
    PathStatus status = PathStatus::Invalid;
};

// A navmesh and the crowd of agents moving on it.
class NavigationBackend {
  public:
    virtual ~NavigationBackend() = default;

    // Bakes a new mesh (dropping every agent); false, with the reason logged, if nothing
    // walkable came out. The baked data can be saved and loaded again to skip a bake.
    virtual bool bake(const NavGeometry& geometry, const NavMeshSettings& settings) = 0;
    virtual std::vector<std::uint8_t> save() const = 0;
    virtual bool load(const std::vector<std::uint8_t>& data, const NavMeshSettings& settings) = 0;
    virtual bool ready() const = 0;
    virtual std::size_t polygonCount() const = 0;
    // Names how bake() turns geometry into a mesh: saved meshes of another recipe are not used.
    virtual std::uint32_t bakeRecipe() const { return 0; }

    virtual NavPath findPath(const Vec3& from, const Vec3& to) const = 0;
    // The closest point on the mesh within `reach` metres (sideways and up or down).
    virtual std::optional<Vec3> nearestPoint(const Vec3& point, float reach) const = 0;

    virtual AgentId addAgent(const Vec3& position, const AgentParams& params) = 0;
    virtual void removeAgent(AgentId agent) = 0;
    virtual void setAgentParams(AgentId agent, const AgentParams& params) = 0;
    // False when no mesh lies near the target.
    virtual bool setTarget(AgentId agent, const Vec3& target) = 0;
    virtual void clearTarget(AgentId agent) = 0;
    virtual bool warp(AgentId agent, const Vec3& position) = 0;
    virtual AgentState agent(AgentId agent) const = 0;
    // The corners of the agent's path from where it stands to the end of its path.
    virtual void agentCorners(AgentId agent, std::vector<Vec3>& corners) const = 0;
    virtual void update(float seconds) = 0;
};

}  // namespace engine
