#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

// A swim ring floating on the water: the unicorn that swims into it puts it on (its stats' life
// guard ring shows), which costs a health bit and is one of the objective's three steps, and the
// sheep it is for shows. The objective bar shows, empty, from the start.
class tubepick : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> Sheep;
    static constexpr int kSteps = 3;

    void started() override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    bool picked_ = false;
};

}  // namespace starmane
