#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object, relative to its parent, and the hierarchy.
// World values are derived from the parent chain and kept until this transform or an ancestor
// changes (a changed transform marks itself and its descendants stale).
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& position) {
        localPosition_ = position;
        changed();
    }
    void setLocalRotation(const Quat& rotation) {
        localRotation_ = glm::normalize(rotation);
        changed();
    }
    void setLocalScale(const Vec3& scale) {
        localScale_ = scale;
        changed();
    }
    Vec3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) {
        localRotation_ = fromEulerDegrees(degrees);
        changed();
    }

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    // The world scale, ignoring the skew a rotated non-uniform parent would add.
    Vec3 lossyScale() const { return world().scale; }
    void setPosition(const Vec3& position);
    void setRotation(const Quat& rotation);
    void setPositionAndRotation(const Vec3& position, const Quat& rotation);
    Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(fromEulerDegrees(degrees)); }

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }

    Mat4 localMatrix() const;
    Mat4 localToWorld() const { return world().matrix; }
    Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(const Vec3& world) const {
        return glm::inverse(rotation()) * world;
    }

    void translate(const Vec3& delta) { setPosition(position() + delta); }
    // Rotates about the object's own axes by Euler degrees.
    void rotate(const Vec3& degrees) {
        setLocalRotation(localRotation_ * fromEulerDegrees(degrees));
    }
    void lookAt(const Vec3& target, const Vec3& up = axis::up);

    Transform* parent() const;
    // Re-parents the object (null: to the root). With keepWorldPose the object stays where it
    // is in the world; otherwise its local values are kept. Activity follows the new parent.
    void setParent(Transform* parent, bool keepWorldPose = true);
    std::size_t childCount() const { return children_.size(); }
    Transform& child(std::size_t index) const;
    const std::vector<SceneObject*>& children() const { return children_; }
    // A descendant by name or by a path of names ("Panel/PlayButton"), inactive ones included.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }

    // Grows each time the world pose may have changed (this transform's or an ancestor's), so a
    // copy of it (a physics body's) can tell that it is still current without reading it.
    std::uint64_t changeCount() const { return changeCount_; }

  private:
    friend class Scene;
    friend class SceneObject;

    struct World {
        Mat4 matrix{1.f};
        Vec3 position{0.f};
        Quat rotation = identityRotation();
        Vec3 scale{1.f};
    };
    const World& world() const {
        if (stale_) refreshWorld();
        return world_;
    }
    void refreshWorld() const;
    // This transform and its descendants are stale. A stale transform's descendants are all
    // stale already (a fresh one has fresh ancestors), so marking stops at the first stale one.
    void changed();

    SceneObject& owner_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPosition_{0.f};
    Quat localRotation_ = identityRotation();
    Vec3 localScale_{1.f};
    mutable World world_;
    mutable bool stale_ = true;
    std::uint64_t changeCount_ = 0;
};

}  // namespace engine
