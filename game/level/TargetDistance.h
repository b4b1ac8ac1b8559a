#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class Image;
}

namespace starmane {

// The bar's fill for a target that started `start` metres away and is `now` metres away,
// both already less the offset: 0 at the start, 1 on arrival. A start at or inside the
// offset is already there.
float distanceBarFill(float start, float now);

// A distance bar: the HUD's objective bar fills as `Target` comes near this object.
class TargetDistance : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> Target;
    engine::Handle<engine::ui::Image> objectiveBar;
    float offset = 0.f;

    void started() override;
    void frame() override;

  private:
    float MaxTargetDistance_ = 0.f;
};

}  // namespace starmane
