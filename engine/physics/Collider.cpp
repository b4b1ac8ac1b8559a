/*
 * Turns collider settings into physics bodies and shapes. Activation and trigger changes only
 * queue a rebuild; rebuildBody later decides from the current state whether the collider gets its
 * own body or leaves its shape to a rigid body above it. That rigid body is refreshed as well,
 * because its set of shapes may have changed. The shape functions apply the world scale, so the
 * backend receives final sizes.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/terrain/Terrain.h"

namespace engine {

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    requestRebuild();
    if (RigidBody* body = attachedRigidBody()) body->refresh();
}

RigidBody* Collider::attachedRigidBody() const {
    // The search starts at the collider's own object and passes over disabled rigid bodies, so one
    // further up can still be the carrier.
    for (const SceneObject* at = &object(); at != nullptr; at = at->parentObject()) {
        for (RigidBody* body : at->getComponents<RigidBody>()) {
            if (body->activeAndEnabled()) return body;
        }
    }
    return nullptr;
}

void Collider::activated() {
    requestRebuild();
    if (RigidBody* body = attachedRigidBody()) body->refresh();
}

void Collider::deactivated() {
    removeBody();
    if (RigidBody* body = attachedRigidBody()) body->refresh();
}

void Collider::rebuildBody(Physics& physics) {
    // The old body goes first, so a rebuild never leaves two, and an inactive collider ends up
    // with none.
    removeBody();
    if (!activeAndEnabled()) return;
    RigidBody* carrier = attachedRigidBody();
    if (carrier && !trigger_) {
        // The carrier is queued and body_ stays noBody; a second body here would collide in the
        // same place.
        carrier->refresh();
        return;
    }
    BodyDesc desc;
    // A trigger moves with whatever carries it; kinematic bodies also meet static ones.
    desc.kind = trigger_ ? BodyKind::Kinematic : BodyKind::Static;
    desc.trigger = trigger_;
    desc.position = transform().position();
    desc.rotation = transform().rotation();
    desc.shapes.push_back(shape(transform().lossyScale()));
    desc.friction = friction;
    desc.restitution = bounciness;
    body_ = physics.addBody(std::move(desc), object());
}

namespace {
Vec3 positive(const Vec3& scale) {
    return glm::abs(scale);
}
float largest(const Vec3& v) {
    return std::max({v.x, v.y, v.z});
}
}  // namespace

ShapeDesc BoxCollider::shape(const Vec3& scale) const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Box;
    // The signed scale moves the centre to the mirrored side on a mirrored object, while sizes use
    // its absolute value.
    desc.center = center * scale;
    // Size 2 at scale -3 gives a half extent of 3; a flat side of 0 still gets 0.001.
    desc.halfExtents = glm::max(glm::abs(size) * positive(scale) * 0.5f, Vec3{0.001f});
    return desc;
}

ShapeDesc SphereCollider::shape(const Vec3& scale) const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Sphere;
    desc.center = center * scale;
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // -4, 2) becomes 2.
    desc.radius = std::max(std::abs(radius) * largest(positive(scale)), 0.001f);
    return desc;
}

ShapeDesc CapsuleCollider::shape(const Vec3& scale) const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Capsule;
    desc.center = center * scale;
    const Vec3 s = positive(scale);
    desc.radius = std::max(std::abs(radius) * std::max(s.x, s.z), 0.001f);
    // The height can't drop below the two end caps: radius 0.5 and height 2 at scale (3, 1, 1)
    // give radius 1.5 and height 3.
    desc.height = std::max(std::abs(height) * s.y, 2.f * desc.radius);
    return desc;
}

ShapeDesc MeshCollider::shape(const Vec3& scale) const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Mesh;
    desc.center = center * scale;
    if (!mesh || mesh->indices.size() < 3) {
        log::warn("MeshCollider on '{}' has no triangles; it collides as a small box",
                  object().name());
        desc.kind = ShapeKind::Box;
        desc.halfExtents = Vec3{0.01f};
        return desc;
    }
    // Scales a copy, since the source mesh may be shared with other colliders.
    auto scaled = std::make_shared<TriangleMesh>(*mesh);
    for (Vec3& vertex : scaled->vertices) vertex *= scale;
    desc.mesh = std::move(scaled);
    return desc;
}

ShapeDesc TerrainCollider::shape(const Vec3& /*scale*/) const {
    ShapeDesc desc;
    const Terrain* terrain = object().getComponent<Terrain>();
    if (!terrain || !terrain->data) {
        log::warn("TerrainCollider on '{}' has no terrain data; it collides as a small box",
                  object().name());
        desc.kind = ShapeKind::Box;
        desc.halfExtents = Vec3{0.01f};
        return desc;
    }
    const TerrainData& data = *terrain->data;
    auto field = std::make_shared<HeightField>();
    field->columns = data.resolution();
    field->rows = data.resolution();
    field->spacingX = data.spacingX();
    field->spacingZ = data.spacingZ();
    field->heights.reserve(data.heights().size());
    for (float h : data.heights()) field->heights.push_back(h * data.size().y);
    desc.kind = ShapeKind::HeightField;
    desc.heightField = std::move(field);
    return desc;
}

}  // namespace engine
