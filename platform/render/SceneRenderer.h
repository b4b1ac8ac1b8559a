#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace engine {
class Scene;
}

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

    void render(engine::Scene& scene, glm::ivec2 framebufferSize);
    const RenderStats& stats() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
