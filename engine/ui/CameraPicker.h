#pragma once

#include "engine/ui/UiSystem.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

// The camera the player looks through: the one on the object tagged "MainCamera", else the
// deepest-drawn camera covering the whole window; null when there is none.
const render::Camera* mainCamera(const Scene& scene);

// The default world picker: a physics ray from the main camera through the screen point.
// Nothing is picked without a physics service or a camera.
class CameraPicker final : public WorldPicker {
  public:
    explicit CameraPicker(const Engine& engine) : engine_(engine) {}
    SceneObject* pick(Vec2 screenPoint) const override;

    static constexpr float reach = 1000.f;

  private:
    const Engine& engine_;
};

}  // namespace engine::ui
