/*
 * Derives world poses on demand from local values and walks or reorders the object hierarchy.
 * Setters write the local values and call changed(), which just marks the subtree stale; the next
 * world read then runs refreshWorld(), climbing through whichever ancestors are stale too.
 * World-space setters first convert into the parent's space, while re-parenting is handed to the
 * scene.
 */
#include "engine/core/Transform.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

Mat4 Transform::localMatrix() const {
    return glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
           glm::scale(Mat4(1.f), localScale_);
}

void Transform::refreshWorld() const {
    const Mat4 local = localMatrix();
    if (parent_) {
        // Reading the parent's world refreshes it first, so a fresh transform has fresh ancestors,
        // which changed() relies on. With the parent at x = 5 and scale 2, a local x of 1 becomes
        // 7.
        const World& up = parent_->transform().world();
        world_.matrix = up.matrix * local;
        world_.position = Vec3(up.matrix * Vec4(localPosition_, 1.f));
        world_.rotation = glm::normalize(up.rotation * localRotation_);
        world_.scale = up.scale * localScale_;
    } else {
        world_.matrix = local;
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    stale_ = false;
}

void Transform::changed() {
    // Further writes before the next world read stop here, so they neither walk the subtree nor
    // raise the count again.
    if (stale_) return;
    stale_ = true;
    ++changeCount_;
    for (SceneObject* child : children_) child->transform().changed();
}

void Transform::setPosition(const Vec3& position) {
    setLocalPosition(parent_ ? parent_->transform().inverseTransformPoint(position) : position);
}

void Transform::setRotation(const Quat& rotation) {
    // Solves parent * local = world for local; normalizing keeps rounding from building up in the
    // quaternion.
    const Quat world = glm::normalize(rotation);
    localRotation_ =
        parent_ ? glm::normalize(glm::inverse(parent_->transform().rotation()) * world) : world;
    changed();
}

void Transform::setPositionAndRotation(const Vec3& position, const Quat& rotation) {
    setPosition(position);
    setRotation(rotation);
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    return Vec3(localToWorld() * Vec4(local, 1.f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocal() * Vec4(world, 1.f));
}

void Transform::lookAt(const Vec3& target, const Vec3& up) {
    setRotation(lookRotation(target - position(), up));
}

Transform* Transform::parent() const {
    return parent_ ? &parent_->transform() : nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    owner_.scene().setParent(owner_, parent ? &parent->object() : nullptr, keepWorldPose);
}

Transform& Transform::child(std::size_t index) const {
    return children_.at(index)->transform();
}

Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // Dropping the matched part ends the loop after the last name. An empty path returns this
        // transform, and among equal names the first sibling wins.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto& kids = current->children_;
        auto it = std::find_if(kids.begin(), kids.end(),
                               [name](const SceneObject* child) { return child->name() == name; });
        if (it == kids.end()) return nullptr;
        current = &(*it)->transform();
    }
    return const_cast<Transform*>(current);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent()) t = t->parent();
    return *t;
}

namespace {
// Null for an object without a parent: siblingIndex() then reports 0 and setSiblingIndex() does
// nothing.
std::vector<SceneObject*>* siblingsOf(SceneObject* parent) {
    return parent ? const_cast<std::vector<SceneObject*>*>(&parent->transform().children())
                  : nullptr;
}
}  // namespace

std::size_t Transform::siblingIndex() const {
    auto* siblings = siblingsOf(parent_);
    if (!siblings) return 0;
    auto it = std::find(siblings->begin(), siblings->end(), &owner_);
    return static_cast<std::size_t>(it - siblings->begin());
}

void Transform::setSiblingIndex(std::size_t index) {
    auto* siblings = siblingsOf(parent_);
    if (!siblings) return;
    // Removing first makes the index the final place: in A, B, C, moving A to 2 leaves B, C and
    // inserts at the end, giving B, C, A. Poses don't depend on the order, so nothing goes stale.
    std::erase(*siblings, &owner_);
    index = std::min(index, siblings->size());
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(index), &owner_);
}

void Transform::setAsLastSibling() {
    // The largest index is clamped to the end of the list.
    setSiblingIndex(static_cast<std::size_t>(-1));
}

}  // namespace engine
