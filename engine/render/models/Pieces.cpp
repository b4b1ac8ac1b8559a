/*
 * Assembles models from child objects: addGroup() makes a posed child, and addPiece() adds scale
 * and a mesh renderer to it. Variation supplies repeatable random numbers and colour shades.
 */
#include "engine/render/models/Pieces.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine::render {

SceneObject& addPiece(SceneObject& parent, std::string name, std::shared_ptr<const MeshData> mesh,
                      const PiecePose& pose, const Material& material) {
    SceneObject& piece = addGroup(parent, std::move(name), pose.position, pose.eulerDegrees);
    piece.transform().setLocalScale(pose.scale);
    piece.addComponent<MeshRenderer>(std::move(mesh), material);
    return piece;
}

SceneObject& addPiece(SceneObject& parent, std::string name, MeshKind kind, const PiecePose& pose,
                      const Material& material) {
    // Pieces of one kind share the cached primitive mesh.
    return addPiece(parent, std::move(name), primitiveMesh(kind), pose, material);
}

SceneObject& addGroup(SceneObject& parent, std::string name, const Vec3& position,
                      const Vec3& eulerDegrees) {
    SceneObject& group = parent.scene().createObject(std::move(name), &parent);
    // The layer is copied once, so later changes to the parent's layer must be passed on
    // separately.
    group.setLayer(parent.layer());
    group.transform().setLocalPosition(position);
    group.transform().setLocalEulerAngles(eulerDegrees);
    return group;
}

float Variation::range(float min, float max) {
    // An xorshift step: a state of zero would stay zero and give min each time.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // 24 bits fit a float exactly, so unit runs from 0 to 1 inclusive.
    const float unit = static_cast<float>(state_ & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
    return min + (max - min) * unit;
}

Color Variation::shade(const Color& color, float amount) {
    // One factor for all three channels: amount 0.1 scales them by 0.9 to 1.1.
    const float factor = range(1.f - amount, 1.f + amount);
    return Color(glm::clamp(Vec3(color) * factor, Vec3(0.f), Vec3(1.f)), color.a);
}

}  // namespace engine::render
