#pragma once

#include "engine/navigation/NavigationBackend.h"

#include <memory>

namespace platform {

// Navmesh baking with Recast (one tile), paths with Detour's query, agents with DetourCrowd.
class DetourBackend final : public engine::NavigationBackend {
  public:
    DetourBackend();
    // Has to be defined where Mesh is a complete type, because unique_ptr's default deleter cannot
    // delete an incomplete one. Defaulting it inline here would break compilation in code that
    // includes only this header.
    ~DetourBackend() override;

    bool bake(const engine::NavGeometry& geometry,
              const engine::NavMeshSettings& settings) override;
    std::vector<std::uint8_t> save() const override;
    bool load(const std::vector<std::uint8_t>& data,
              const engine::NavMeshSettings& settings) override;
    bool ready() const override;
    std::size_t polygonCount() const override;
    // Raise when buildTile's configuration changes, so meshes saved by earlier builds are baked
    // again.
    std::uint32_t bakeRecipe() const override { return 1; }

    engine::NavPath findPath(const engine::Vec3& from, const engine::Vec3& to) const override;
    std::optional<engine::Vec3> nearestPoint(const engine::Vec3& point, float reach) const override;

    engine::AgentId addAgent(const engine::Vec3& position,
                             const engine::AgentParams& params) override;
    void removeAgent(engine::AgentId agent) override;
    void setAgentParams(engine::AgentId agent, const engine::AgentParams& params) override;
    bool setTarget(engine::AgentId agent, const engine::Vec3& target) override;
    void clearTarget(engine::AgentId agent) override;
    bool warp(engine::AgentId agent, const engine::Vec3& position) override;
    engine::AgentState agent(engine::AgentId agent) const override;
    void agentCorners(engine::AgentId agent, std::vector<engine::Vec3>& corners) const override;
    void update(float seconds) override;

  private:
    struct Mesh;
    std::unique_ptr<Mesh> mesh_;
};

}  // namespace platform
