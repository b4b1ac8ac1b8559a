#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <string>

namespace engine {
class SceneObject;
}

namespace engine::ui {

class RectTransform;

enum class GraphicKind { Image, Text, Blocker };

// Something drawn in a widget's rect (or, for a blocker, only hit). Pointers hit the topmost
// graphic whose rect contains them when raycastTarget is on. One graphic per object: put a
// label on a child of its button's image.
class Graphic : public Component {
  public:
    Color color{1.f};
    bool raycastTarget = true;

    virtual GraphicKind kind() const = 0;

    // Multiplied into the colour; controls set it for their pressed and disabled looks.
    const Color& tint() const { return tint_; }
    void setTint(const Color& tint) { tint_ = tint; }
    Color tintedColor() const { return color * tint_; }

    RectTransform* rectTransform() const;

  private:
    Color tint_{1.f};
};

enum class FillMethod { None, Horizontal, Vertical, Radial };

// A coloured rectangle, a sprite, or a generated shape. `sprite` names what the renderer
// draws: empty for a plain rectangle, otherwise a sprite id or a shape of the kit
// (engine/ui/Shapes.h).
// A sprite with its colour: what a screen swaps into an image.
struct Picture {
    std::string sprite;
    Color color{1.f};
};

class Image : public Graphic {
  public:
    std::string sprite;
    bool preserveAspect = false;
    // Partial fills for gauges and timers: Horizontal fills from the left (right with
    // fillFromEnd), Vertical from the bottom (top with fillFromEnd), Radial clockwise from
    // the top (counter-clockwise with fillFromEnd).
    FillMethod fillMethod = FillMethod::None;
    bool fillFromEnd = false;
    // When set, the renderer shows this camera's view in the rect (a minimap's second camera).
    Handle<SceneObject> cameraView;
    // A rim drawn around the shape (plain, rounded and circle shapes) in this colour, so a
    // dark pill stands out on a dark scene as well as on a light one.
    Color outlineColor{1.f};
    float outlineWidth = 0.f;  // pixels; 0 for none

    GraphicKind kind() const override { return GraphicKind::Image; }

    void show(const Picture& picture) {
        sprite = picture.sprite;
        color = picture.color;
    }

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]: a fill never overshoots, so code waiting for "full" ends.
    void setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

  private:
    float fillAmount_ = 1.f;
};

// An invisible rect that swallows pointers, e.g. behind a dialog so the screen under it
// cannot be tapped.
class InputBlocker : public Graphic {
  public:
    GraphicKind kind() const override { return GraphicKind::Blocker; }
};

}  // namespace engine::ui
