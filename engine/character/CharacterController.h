#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsBackend.h"

namespace engine {

class Physics;

// Which sides of the capsule touched something during the last move.
enum CollisionFlag : unsigned {
    CollidedNone = 0,
    CollidedSides = 1u << 0,
    CollidedAbove = 1u << 1,
    CollidedBelow = 1u << 2,
};

// A kinematic capsule that moves by sweeps through the physics world: it slides along walls,
// climbs slopes up to slopeLimit and steps up to stepOffset, snaps down steps while grounded,
// and is pushed out of whatever it ends up inside. The object's position is the capsule's
// lowest point (the feet). Its body is solid for others and seen by triggers.
class CharacterController : public Component {
  public:
    float radius = 0.4f;
    float height = 1.8f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.f;  // degrees
    float skinWidth = 0.02f;
    unsigned collisionMask = allLayers;

    // Moves by `motion` (metres) now; returns the CollisionFlag bits of this move.
    unsigned move(const Vec3& motion);
    bool isGrounded() const { return grounded_; }
    const Vec3& groundNormal() const { return groundNormal_; }
    // Metres per second of the last move (over the step it was made in).
    const Vec3& velocity() const { return velocity_; }
    BodyId bodyId() const { return body_; }

    void activated() override;
    void deactivated() override;

  private:
    struct Sweep;
    Vec3 slide(Sweep& sweep, Vec3 position, Vec3 motion, unsigned& flags) const;
    Vec3 moveVertically(Sweep& sweep, Vec3 position, float distance, unsigned& flags);
    Vec3 snapDown(Sweep& sweep, Vec3 position, unsigned& flags);
    Vec3 pushOut(Sweep& sweep, Vec3 position) const;
    bool walkable(const Vec3& normal) const;

    BodyId body_ = noBody;
    bool grounded_ = false;
    Vec3 groundNormal_{0.f, 1.f, 0.f};
    Vec3 velocity_{0.f};
};

}  // namespace engine
