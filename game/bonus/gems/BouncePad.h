#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

// A garden trampoline: the unicorn stepping on it is thrown up `height` metres, to the gems
// that hang over it, and the mat gives under it.
class BouncePad : public engine::Component {
  public:
    float height = 4.5f;
    engine::Handle<engine::SceneObject> mat;

    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
