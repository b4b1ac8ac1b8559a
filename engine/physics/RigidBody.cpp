/*
 * Holds the settings of a simulated body and keeps the backend's body in step with them. Settings
 * the backend can change in place go straight to the live body, while a change of kind or of
 * continuous collision goes through refresh(). rebuildBody() makes the body anew from describe()
 * and the solid colliders attached to it, carrying its motion over. Velocity and force calls go
 * through ensureBody(), so they reach the body that will take part in the next step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace engine {

namespace {
// Turns freeze bits into per-axis factors, 0 for frozen and 1 for free: with the x and z bits set
// the result is (0, 1, 0).
Vec3 freeAxes(unsigned constraints, unsigned x, unsigned y, unsigned z) {
    return {constraints & x ? 0.f : 1.f, constraints & y ? 0.f : 1.f, constraints & z ? 0.f : 1.f};
}
}  // namespace

void RigidBody::setMass(float mass) {
    // The floor keeps a dynamic body's mass above zero. A kinematic body is given 0, while mass_
    // keeps the real value for when it turns dynamic.
    mass_ = std::max(mass, 1e-4f);
    if (auto* backend = backendFor(body_)) backend->setMass(body_, kinematic_ ? 0.f : mass_);
}

void RigidBody::setUseGravity(bool use) {
    useGravity_ = use;
    if (auto* backend = backendFor(body_)) backend->setGravityEnabled(body_, use);
}

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    // PhysicsBackend has no call to change a body's kind, so this cannot be applied in place as
    // the mass is.
    kinematic_ = kinematic;
    refresh();
}

void RigidBody::setDrag(float drag) {
    drag_ = std::max(drag, 0.f);
    if (auto* backend = backendFor(body_)) backend->setDrag(body_, drag_, angularDrag_);
}

void RigidBody::setAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.f);
    if (auto* backend = backendFor(body_)) backend->setDrag(body_, drag_, angularDrag_);
}

void RigidBody::setConstraints(unsigned constraints) {
    constraints_ = constraints;
    if (auto* backend = backendFor(body_)) {
        // Goes through describe() so that the bits are read the same way here as in a rebuild.
        const BodyDesc desc = describe();
        backend->setFactors(body_, desc.linearFactor, desc.angularFactor);
    }
}

void RigidBody::setContinuousCollision(bool continuous) {
    if (continuous_ == continuous) return;
    continuous_ = continuous;
    refresh();
}

void RigidBody::setInterpolate(bool interpolate) {
    // Remembered even without a body, as rebuildBody() applies it to each new one. Physics ignores
    // it for a kinematic body.
    interpolate_ = interpolate;
    if (Physics* world = physics(); world && body_ != noBody)
        world->setSmoothed(body_, interpolate);
}

// May replace body_ although it is const, so callers must use the returned id and not one read
// earlier. Gives noBody while the component is inactive or outside a physics world.
BodyId RigidBody::ensureBody() const {
    Physics* world = physics();
    if (!world || !activeAndEnabled()) return noBody;
    // A pending rebuild (made dynamic, a collider added) replaces the body: build it first, so
    // what is given now reaches the body that moves on rather than the one about to go.
    if (body_ == noBody || rebuildPending()) world->rebuildDirty();
    return body_;
}

PhysicsBackend* RigidBody::backendFor(BodyId body) const {
    Physics* world = physics();
    return world && body != noBody ? &world->backend() : nullptr;
}

Vec3 RigidBody::velocity() const {
    const BodyId id = ensureBody();
    auto* backend = backendFor(id);
    return backend ? backend->linearVelocity(id) : Vec3{0.f};
}

// Without a body the velocity is dropped, not stored: setting it on an inactive component has no
// later effect.
void RigidBody::setVelocity(const Vec3& velocity) {
    const BodyId id = ensureBody();
    if (auto* backend = backendFor(id)) backend->setLinearVelocity(id, velocity);
}

Vec3 RigidBody::angularVelocity() const {
    const BodyId id = ensureBody();
    auto* backend = backendFor(id);
    return backend ? backend->angularVelocity(id) : Vec3{0.f};
}

void RigidBody::setAngularVelocity(const Vec3& velocity) {
    const BodyId id = ensureBody();
    if (auto* backend = backendFor(id)) backend->setAngularVelocity(id, velocity);
}

void RigidBody::addForce(const Vec3& force, ForceMode mode) {
    const BodyId id = ensureBody();
    if (auto* backend = backendFor(id)) backend->applyForce(id, force, mode, std::nullopt);
}

void RigidBody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    const BodyId id = ensureBody();
    if (auto* backend = backendFor(id)) backend->applyForce(id, force, mode, worldPoint);
}

void RigidBody::addTorque(const Vec3& torque, ForceMode mode) {
    const BodyId id = ensureBody();
    if (auto* backend = backendFor(id)) backend->applyTorque(id, torque, mode);
}

// Writes just the transform; Physics hands the new pose to the backend at the start of the next
// step.
void RigidBody::movePosition(const Vec3& position) {
    transform().setPosition(position);
}

void RigidBody::moveRotation(const Quat& rotation) {
    transform().setRotation(rotation);
}

// Looks at the current body without forcing a pending rebuild, and answers false when there is
// none.
bool RigidBody::isSleeping() const {
    auto* backend = backendFor(body_);
    return backend && backend->sleeping(body_);
}

void RigidBody::sleep() {
    if (auto* backend = backendFor(body_)) backend->setSleeping(body_, true);
}

void RigidBody::wakeUp() {
    if (auto* backend = backendFor(body_)) backend->setSleeping(body_, false);
}

void RigidBody::activated() {
    refresh();
    // Colliders on this object and below may now belong to this body instead of their own, and the
    // reverse on deactivation, so they are refreshed both times.
    refreshColliders();
}

void RigidBody::deactivated() {
    removeBody();
    refreshColliders();
}

void RigidBody::refreshColliders() {
    for (Collider* collider : object().getComponentsInChildren<Collider>()) collider->refresh();
}

// Covers the component's own settings; shapes, friction and bounciness come from the colliders and
// are filled in by rebuildBody().
BodyDesc RigidBody::describe() const {
    BodyDesc desc;
    desc.kind = kinematic_ ? BodyKind::Kinematic : BodyKind::Dynamic;
    desc.position = transform().position();
    desc.rotation = transform().rotation();
    desc.mass = mass_;
    desc.useGravity = useGravity_;
    desc.linearDrag = drag_;
    desc.angularDrag = angularDrag_;
    desc.linearFactor = freeAxes(constraints_, FreezePositionX, FreezePositionY, FreezePositionZ);
    desc.angularFactor = freeAxes(constraints_, FreezeRotationX, FreezeRotationY, FreezeRotationZ);
    desc.continuous = continuous_;
    return desc;
}

void RigidBody::rebuildBody(Physics& physics) {
    Vec3 velocity{0.f};
    Vec3 spin{0.f};
    // Read before removeBody(), since the old id names nothing afterwards. Without this, adding a
    // collider to a moving body would stop it.
    if (body_ != noBody) {
        velocity = physics.backend().linearVelocity(body_);
        spin = physics.backend().angularVelocity(body_);
    }
    removeBody();
    if (!activeAndEnabled()) return;
    BodyDesc desc = describe();
    const Mat4 toBody = transform().worldToLocal();
    const Quat bodyRotation = glm::inverse(transform().rotation());
    for (Collider* collider : object().getComponentsInChildren<Collider>()) {
        // The trigger flag belongs to a whole BodyDesc, so a trigger collider cannot share a solid
        // body. Colliders attached to another rigid body are left to that one.
        if (collider->isTrigger() || !collider->activeAndEnabled() ||
            collider->attachedRigidBody() != this) {
            continue;
        }
        // The body's frame is unscaled: scale goes into the shape, the offset into its centre.
        const Transform& at = collider->transform();
        ShapeDesc shape = collider->shape(at.lossyScale());
        // toBody divides by the body's scale and lossyScale() multiplies it back in. For an
        // unrotated body at x = 10 with scale 2 and a collider at x = 13, toBody gives 1.5 and the
        // product is 3, the true distance.
        const Vec3 localOrigin = Vec3(toBody * Vec4(at.position(), 1.f)) * transform().lossyScale();
        const Quat localRotation = bodyRotation * at.rotation();
        shape.center = localOrigin + localRotation * shape.center;
        shape.rotation = localRotation * shape.rotation;
        desc.shapes.push_back(std::move(shape));
        // A body has a single friction and restitution, so with several colliders the last one
        // visited decides.
        desc.friction = collider->friction;
        desc.restitution = collider->bounciness;
    }
    // With no solid collider it still moves (under gravity and forces) and touches nothing.
    body_ = physics.addBody(std::move(desc), object());
    // Needs the new id, because smoothing is stored with the body's entry in Physics and went away
    // with the old one.
    physics.setSmoothed(body_, interpolate_);
    if (!kinematic_) {
        physics.backend().setLinearVelocity(body_, velocity);
        physics.backend().setAngularVelocity(body_, spin);
    }
}

}  // namespace engine
