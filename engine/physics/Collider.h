#pragma once

#include "engine/physics/BodyComponent.h"

#include <memory>

namespace engine {

class RigidBody;
class Terrain;

// A collision shape on an object. Under an enabled RigidBody (on the object or an ancestor) a
// solid collider becomes part of that body; otherwise it is a static body of its own that
// follows its transform. A trigger is always a body of its own (kinematic), reporting overlaps
// through triggerEnter/Stay/Exit and pushing nothing. The body's layer is the object's layer.
class Collider : public BodyComponent {
  public:
    Vec3 center{0.f};  // in the object's local space
    float friction = 0.6f;
    float bounciness = 0.f;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    // The shape in the object's local frame, sized by the object's world scale.
    virtual ShapeDesc shape(const Vec3& scale) const = 0;
    // The enabled rigid body that carries this collider, or null.
    RigidBody* attachedRigidBody() const;

    void activated() override;
    void deactivated() override;

  protected:
    void rebuildBody(Physics& physics) override;

  private:
    bool trigger_ = false;
};

class BoxCollider : public Collider {
  public:
    Vec3 size{1.f};
    ShapeDesc shape(const Vec3& scale) const override;
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    ShapeDesc shape(const Vec3& scale) const override;
};

// Upright along the object's y axis; height is end to end.
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.f;
    ShapeDesc shape(const Vec3& scale) const override;
};

// Triangles in the object's local space; static or kinematic use only.
class MeshCollider : public Collider {
  public:
    std::shared_ptr<const TriangleMesh> mesh;
    ShapeDesc shape(const Vec3& scale) const override;
};

// The surface of the Terrain on the same object.
class TerrainCollider : public Collider {
  public:
    ShapeDesc shape(const Vec3& scale) const override;
};

}  // namespace engine
