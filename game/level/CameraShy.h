#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

// A bystander of the world (a watching friend) that the camera may swing through: while the
// game camera is closer than `radius`, its `look` is hidden, so the screen never fills with the
// inside of a head.
class CameraShy : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> look;
    float radius = 3.f;

    void frame() override;

  private:
    engine::Handle<engine::SceneObject> camera_;
};

}  // namespace starmane
