#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace engine {
class Scene;
namespace render {
class Camera;
}
}  // namespace engine

namespace platform {

// What one frame drew, for the developer overlay and the benchmark.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int meshInstances = 0;
    int particles = 0;
    int lineSegments = 0;
    long long triangles = 0;
};

// A camera shown inside a widget (a minimap) rather than on the window, at this pixel size.
struct CameraView {
    const engine::render::Camera* camera = nullptr;
    glm::ivec2 size{0};
};

// Draws a scene through every enabled camera, lowest depth first: sky or clear, shadow map
// from the sun, lit meshes (instanced by mesh), terrains with their trees, see-through meshes
// far to near, particles and lines. Needs a current OpenGL 3.3 core context for its whole
// life.
class SceneRenderer {
  public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The cameras in `offscreen` draw only into their own images, for viewTexture().
    void render(engine::Scene& scene, glm::ivec2 framebufferSize,
                const std::vector<CameraView>& offscreen = {});
    // The OpenGL texture a camera of the last render's `offscreen` list drew; 0 if none.
    unsigned viewTexture(const engine::render::Camera* camera) const;
    const RenderStats& stats() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
