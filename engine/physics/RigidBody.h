#pragma once

#include "engine/physics/BodyComponent.h"

namespace engine {

// Axes a rigid body may not move along or turn about.
enum RigidBodyConstraint : unsigned {
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
};

// A body moved by physics (or, when kinematic, by its transform) made of the solid colliders on
// its object and its children. Physics writes its pose to the transform every step; moving the
// transform by hand teleports it. Parent a kinematic body under a moving object to carry it
// (attach), make it dynamic again to let it go (detach).
class RigidBody : public BodyComponent {
  public:
    float mass() const { return mass_; }
    void setMass(float mass);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    unsigned constraints() const { return constraints_; }
    void setConstraints(unsigned constraints);
    // Swept collision for fast small bodies (projectiles), so they do not pass through walls.
    bool continuousCollision() const { return continuous_; }
    void setContinuousCollision(bool continuous);
    // Shown at each frame's time instead of the last fixed step (see Physics::setSmoothed).
    bool interpolate() const { return interpolate_; }
    void setInterpolate(bool interpolate);

    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    Vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(const Vec3& velocity);
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // Kinematic moves: the transform goes there and the body follows in the next step.
    void movePosition(const Vec3& position);
    void moveRotation(const Quat& rotation);

    bool isSleeping() const;
    void sleep();
    void wakeUp();

    void activated() override;
    void deactivated() override;

  protected:
    void rebuildBody(Physics& physics) override;

  private:
    BodyDesc describe() const;
    void refreshColliders();
    // The body, built or rebuilt now if that is pending; noBody without physics or inactive.
    BodyId ensureBody() const;
    PhysicsBackend* backendFor(BodyId body) const;

    float mass_ = 1.f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    unsigned constraints_ = 0;
    bool continuous_ = false;
    bool interpolate_ = false;
};

}  // namespace engine
