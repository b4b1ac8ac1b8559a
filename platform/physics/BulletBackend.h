/*
 * Declares the engine's physics interface on top of Bullet while keeping Bullet's own types out of
 * the header: callers see engine vectors, shapes and body ids only. A body starts with addBody,
 * which returns the id that the per-body calls take, and ends with removeBody. Time moves through
 * step; contacts, the pose and velocity getters and the spatial queries are const and read the
 * world without advancing it. The state sits behind one private pointer, so a change to World does
 * not force includers of this header to rebuild.
 */
#pragma once

#include "engine/physics/PhysicsBackend.h"

#include <memory>

namespace platform {

// The physics backend over Bullet's discrete dynamics world.
class BulletBackend final : public engine::PhysicsBackend {
  public:
    BulletBackend();
    // Defined out of line because World is incomplete here, and unique_ptr needs the complete type
    // to delete it.
    ~BulletBackend() override;

    engine::BodyId addBody(const engine::BodyDesc& desc) override;
    void removeBody(engine::BodyId body) override;
    void setGravity(const engine::Vec3& gravity) override;
    void step(float seconds) override;
    void contacts(std::vector<engine::BodyPair>& pairs) const override;

    void setPose(engine::BodyId body, const engine::Vec3& position,
                 const engine::Quat& rotation) override;
    // Position and rotation come back through the two reference parameters, so one call yields
    // both.
    void pose(engine::BodyId body, engine::Vec3& position, engine::Quat& rotation) const override;
    engine::Vec3 linearVelocity(engine::BodyId body) const override;
    engine::Vec3 angularVelocity(engine::BodyId body) const override;
    void setLinearVelocity(engine::BodyId body, const engine::Vec3& velocity) override;
    void setAngularVelocity(engine::BodyId body, const engine::Vec3& velocity) override;
    void applyForce(engine::BodyId body, const engine::Vec3& force, engine::ForceMode mode,
                    const std::optional<engine::Vec3>& point) override;
    void applyTorque(engine::BodyId body, const engine::Vec3& torque,
                     engine::ForceMode mode) override;
    void setGravityEnabled(engine::BodyId body, bool enabled) override;
    void setDrag(engine::BodyId body, float linear, float angular) override;
    void setFactors(engine::BodyId body, const engine::Vec3& linear,
                    const engine::Vec3& angular) override;
    void setMass(engine::BodyId body, float mass) override;
    void setFilter(engine::BodyId body, int layer, unsigned collidesWith) override;
    bool sleeping(engine::BodyId body) const override;
    void setSleeping(engine::BodyId body, bool sleeping) override;

    // The result is optional, so a caller must test it before reading the hit; the same holds for
    // sphereCast, capsuleCast and capsulePushOut.
    std::optional<engine::BodyHit> raycast(const engine::Vec3& origin,
                                           const engine::Vec3& direction, float distance,
                                           const engine::QueryFilter& filter) const override;
    void raycastAll(const engine::Vec3& origin, const engine::Vec3& direction, float distance,
                    const engine::QueryFilter& filter,
                    std::vector<engine::BodyHit>& hits) const override;
    std::optional<engine::BodyHit> sphereCast(const engine::Vec3& origin, float radius,
                                              const engine::Vec3& direction, float distance,
                                              const engine::QueryFilter& filter) const override;
    std::optional<engine::BodyHit> capsuleCast(const engine::Vec3& base,
                                               const engine::CapsuleShape& capsule,
                                               const engine::Vec3& direction, float distance,
                                               const engine::QueryFilter& filter) const override;
    void overlapSphere(const engine::Vec3& center, float radius, const engine::QueryFilter& filter,
                       std::vector<engine::BodyId>& bodies) const override;
    std::optional<engine::Vec3> capsulePushOut(const engine::Vec3& base,
                                               const engine::CapsuleShape& capsule,
                                               const engine::QueryFilter& filter) const override;

  private:
    // Only declared here; members that touch its contents have to be defined where the full type
    // is known.
    struct World;
    // Sole owner of the simulation state. The unique_ptr also makes the backend non-copyable.
    std::unique_ptr<World> world_;
};

}  // namespace platform
