#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace engine::ui {

class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectMask;
class Selectable;
class Text;

// The UI components of one object, as the layout pass and hit testing read them every frame.
struct WidgetParts {
    Graphic* graphic = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    Selectable* control = nullptr;

    // Looks them up among the object's components (none waiting to be destroyed).
    static WidgetParts of(const SceneObject& object);
};

// Where a widget sits inside its parent's rect. Anchors and pivot are fractions of the parent
// rect measured from its top-left corner ((0, 0) top-left, (1, 1) bottom-right); positions
// and sizes are in the canvas's reference units with y pointing down, so a layout authored
// for the reference resolution scales to any window.
//
//   anchor box  = the parent rect between anchorMin and anchorMax
//   size        = anchor box size + sizeDelta
//   pivot point = the anchor box point at `pivot` + anchoredPosition
//   rect        = size placed so that its own `pivot` lies on the pivot point
//
// The object's local scale (x, y) scales the rect about the pivot, so a press scale or a
// scale tween shrinks a button and its children together. A rotation about z (counter-clockwise
// for positive angles) turns the widget and its children about its pivot as drawn and as
// tapped; the rects themselves stay upright.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.f};
    Vec2 sizeDelta{100.f, 100.f};
    // Laid out in the whole window, whatever area its canvas keeps to: a backdrop reaches under
    // a banner, so the world behind the screen does not show around it.
    bool coversWindow = false;

    // Both anchors at one point of the parent, with a fixed size.
    void anchorAt(Vec2 anchor, Vec2 size, Vec2 position = Vec2(0.f));
    // Fills the parent, inset by `margin` reference units on every side.
    void stretch(float margin = 0.f);
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // The screen rect from the last layout pass (see UiSystem::layout()).
    const Rect& screenRect() const { return screenRect_; }
    // Pixels per reference unit at this widget at the last layout: the canvas's scale factor
    // times the local scales of its ancestors (and its own).
    Vec2 pixelScale() const { return pixelScale_; }
    // The rect's size in reference units.
    Vec2 size() const;
    // A screen point as a position relative to the rect's pivot, in reference units (y down).
    Vec2 toLocal(Vec2 screenPoint) const;

    // Where the pivot is on screen, in pixels (from the last layout, or the last move below).
    Vec2 screenPosition() const { return screenRect_.min + screenRect_.size() * pivot; }
    // Moves the widget so its pivot lands on a screen point, keeping its anchors: flying
    // icons between widgets of different parents, or re-parented with their place kept.
    // screenRect() follows at once; children follow at the next layout.
    void setScreenPosition(Vec2 point);

    // The rect this transform yields inside `parent` at `scale` pixels per unit, before the
    // object's own local scale. Pure, so layouts and tests can ask without a frame.
    Rect computeRect(const Rect& parent, Vec2 scale) const;

    // The UI components of this widget's object, looked up again only when its list of
    // components changed.
    const WidgetParts& parts() const;

    // Set by the layout pass.
    void setLayoutResult(const Rect& rect, Vec2 scale) {
        screenRect_ = rect;
        pixelScale_ = scale;
    }

  private:
    mutable WidgetParts parts_;
    mutable std::vector<const Component*> partsFrom_;
    Rect screenRect_;
    Vec2 pixelScale_{1.f};
};

}  // namespace engine::ui
