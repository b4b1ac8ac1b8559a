#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class RectTransform;
}

namespace starmane {

// Places an alert element where it is not covered: over a level summary that shows its native
// ad, at the top right; anywhere else at the top centre (anchors at y = 0, the screen's top).
class AlertEvaporationPosition : public engine::Component {
  public:
    engine::Handle<engine::ui::RectTransform> LeftPosition;
    engine::Handle<engine::ui::RectTransform> MidPosition;
    engine::Handle<engine::ui::RectTransform> RightPosition;
    engine::Handle<engine::ui::RectTransform> MovePoint;

    void activated() override;

  private:
    void pinAt(const engine::Handle<engine::ui::RectTransform>& position, float anchorX);
};

}  // namespace starmane
