#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

// Keeps its object facing the camera (the scene's "MainCamera" when none is set), upright.
class Billboard : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> camera;

    // After the camera brain moved the camera this frame.
    void afterFrame() override;
};

}  // namespace starmane
