#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine::render {

// Draws a mesh at its object's transform. Visible only while enabled on an active object;
// the camera's culling mask picks by the object's layer.
class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind kind, const Material& material = {})
        : mesh_(primitiveMesh(kind)), material_(material) {}
    MeshRenderer(std::shared_ptr<const MeshData> mesh, const Material& material)
        : mesh_(std::move(mesh)), material_(material) {}

    const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const MeshData> mesh) { mesh_ = std::move(mesh); }
    void setMesh(MeshKind kind) { mesh_ = primitiveMesh(kind); }

    const Material& material() const { return material_; }
    Material& material() { return material_; }
    void setMaterial(const Material& material) { material_ = material; }
    void setColor(const Color& color) { material_.color = color; }

    bool castShadows() const { return castShadows_; }
    void setCastShadows(bool cast) { castShadows_ = cast; }

  private:
    std::shared_ptr<const MeshData> mesh_;
    Material material_;
    bool castShadows_ = true;
};

}  // namespace engine::render
