#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// A body in the physics backend. Ids are never reused, so a stale id names nothing.
using BodyId = std::uint32_t;
inline constexpr BodyId noBody = 0;

// Objects carry a layer in [0, 32); masks are sets of layer bits.
inline constexpr int layerCount = 32;
inline constexpr unsigned allLayers = ~0u;
inline constexpr unsigned layerBit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}
// The layer of bodies that are only for show (debris, falling fruit): they land on layer 0,
// the world's ground and scenery, and meet nothing else; no query or character sweep finds
// them and their contacts raise no events, so they never push, block or trigger what plays.
inline constexpr int effectsLayer = 31;
// What queries and character sweeps may find.
inline constexpr unsigned queryableLayers = ~layerBit(effectsLayer);

enum class BodyKind { Static, Kinematic, Dynamic };

// How a force is applied: a force (N) or an acceleration over the step, or an impulse (N·s)
// or a velocity change at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<int> indices;  // three per triangle
};

// A grid of heights in metres, row by row (z major), from the body's origin towards +x and +z.
struct HeightField {
    int columns = 0;
    int rows = 0;
    float spacingX = 1.f;
    float spacingZ = 1.f;
    std::vector<float> heights;
};

enum class ShapeKind { Box, Sphere, Capsule, Mesh, HeightField };

// One shape of a body, placed relative to the body's origin. Sizes are final (scaled).
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0.f};
    Quat rotation = identityRotation();
    Vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;     // sphere, capsule
    float height = 2.f;      // capsule, end to end along its local y
    std::shared_ptr<const TriangleMesh> mesh;
    std::shared_ptr<const HeightField> heightField;
};

struct BodyDesc {
    BodyKind kind = BodyKind::Static;
    Vec3 position{0.f};
    Quat rotation = identityRotation();
    std::vector<ShapeDesc> shapes;
    float mass = 1.f;
    bool useGravity = true;
    float linearDrag = 0.f;
    float angularDrag = 0.05f;
    Vec3 linearFactor{1.f};  // 0 on an axis freezes motion along it
    Vec3 angularFactor{1.f};
    bool continuous = false;  // swept tests for fast small bodies
    bool canSleep = true;
    bool trigger = false;  // reports overlaps, pushes nothing
    float friction = 0.6f;
    float restitution = 0.f;
    int layer = 0;
    unsigned collidesWith = ~0u;  // layer bits
};

// Two bodies touching (or overlapping, when either is a trigger) after a step; a < b.
struct BodyPair {
    BodyId a = noBody;
    BodyId b = noBody;
    friend bool operator==(const BodyPair&, const BodyPair&) = default;
    friend bool operator<(const BodyPair& l, const BodyPair& r) {
        return l.a != r.a ? l.a < r.a : l.b < r.b;
    }
};

struct BodyHit {
    BodyId body = noBody;
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float distance = 0.f;
};

// What queries look at: bodies on the layers of `layerMask`, triggers only if asked, never
// `ignore`.
struct QueryFilter {
    unsigned layerMask = ~0u;
    bool hitTriggers = false;
    BodyId ignore = noBody;
};

// An upright capsule; queries place its lowest point at a `base` position.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.f;
};

// The physics library behind the engine's Physics service.
class PhysicsBackend {
  public:
    virtual ~PhysicsBackend() = default;

    virtual BodyId addBody(const BodyDesc& desc) = 0;
    virtual void removeBody(BodyId body) = 0;

    virtual void setGravity(const Vec3& gravity) = 0;
    virtual void step(float seconds) = 0;
    // Touching or overlapping pairs after the last step.
    virtual void contacts(std::vector<BodyPair>& pairs) const = 0;

    // Moves a body at once (a kinematic body is swept there over the next step).
    virtual void setPose(BodyId body, const Vec3& position, const Quat& rotation) = 0;
    virtual void pose(BodyId body, Vec3& position, Quat& rotation) const = 0;
    virtual Vec3 linearVelocity(BodyId body) const = 0;
    virtual Vec3 angularVelocity(BodyId body) const = 0;
    virtual void setLinearVelocity(BodyId body, const Vec3& velocity) = 0;
    virtual void setAngularVelocity(BodyId body, const Vec3& velocity) = 0;
    // At a world point, or at the centre of mass when point is empty.
    virtual void applyForce(BodyId body, const Vec3& force, ForceMode mode,
                            const std::optional<Vec3>& point) = 0;
    virtual void applyTorque(BodyId body, const Vec3& torque, ForceMode mode) = 0;
    // Changes of the settings given at creation.
    virtual void setGravityEnabled(BodyId body, bool enabled) = 0;
    virtual void setDrag(BodyId body, float linear, float angular) = 0;
    virtual void setFactors(BodyId body, const Vec3& linear, const Vec3& angular) = 0;
    virtual void setMass(BodyId body, float mass) = 0;
    virtual void setFilter(BodyId body, int layer, unsigned collidesWith) = 0;
    virtual bool sleeping(BodyId body) const = 0;
    virtual void setSleeping(BodyId body, bool sleeping) = 0;

    virtual std::optional<BodyHit> raycast(const Vec3& origin, const Vec3& direction,
                                           float distance, const QueryFilter& filter) const = 0;
    // Every hit, nearest first.
    virtual void raycastAll(const Vec3& origin, const Vec3& direction, float distance,
                            const QueryFilter& filter, std::vector<BodyHit>& hits) const = 0;
    virtual std::optional<BodyHit> sphereCast(const Vec3& origin, float radius,
                                              const Vec3& direction, float distance,
                                              const QueryFilter& filter) const = 0;
    virtual std::optional<BodyHit> capsuleCast(const Vec3& base, const CapsuleShape& capsule,
                                               const Vec3& direction, float distance,
                                               const QueryFilter& filter) const = 0;
    virtual void overlapSphere(const Vec3& center, float radius, const QueryFilter& filter,
                               std::vector<BodyId>& bodies) const = 0;
    // How far to move a capsule standing at `base` to get it out of everything it overlaps;
    // nullopt when it overlaps nothing.
    virtual std::optional<Vec3> capsulePushOut(const Vec3& base, const CapsuleShape& capsule,
                                               const QueryFilter& filter) const = 0;
};

}  // namespace engine
