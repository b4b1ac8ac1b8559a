#pragma once

#include "engine/core/Handle.h"
#include "platform/render/SceneRenderer.h"

#include <array>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace platform {

// The developer overlay (F1): the scene tree, the selected object's transform, flags and
// components, frame timings and what the renderer drew, and the store's keys. Drawn with
// Dear ImGui windows inside a frame the caller began.
class DevOverlay {
  public:
    void draw(engine::Engine& engine, const RenderStats& stats, double frameMilliseconds);

  private:
    void drawSceneTree(engine::Engine& engine);
    void drawObjectNode(engine::SceneObject& object);
    void drawInspector();
    void drawTimings(engine::Engine& engine, const RenderStats& stats, double frameMilliseconds);
    void drawStore(engine::Engine& engine);

    engine::Handle<engine::SceneObject> selected_;
    std::array<float, 120> frameTimes_{};
    std::size_t nextFrame_ = 0;
};

}  // namespace platform
