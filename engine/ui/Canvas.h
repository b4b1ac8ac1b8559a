#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine::ui {

// The root of a screen-space widget tree. It covers the whole window; its descendants are laid
// out in reference units scaled by scaleFactor(), so a screen authored for the reference
// resolution fits phones and tablets of any aspect. Canvases draw in ascending sortOrder,
// then in the order they became active; within one, widgets draw in hierarchy order (parents first,
// then children in sibling order), and the last drawn is the first hit.
class Canvas : public Component {
  public:
    Vec2 referenceResolution{1280.f, 720.f};
    // 0 scales with the window's width, 1 with its height, between them a geometric blend.
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;

    // Pixels per reference unit for a window of `screenSize` pixels.
    float scaleFactorFor(Vec2 screenSize) const;

    // From the last layout pass.
    float scaleFactor() const { return scaleFactor_; }
    Vec2 screenSize() const { return screenRect_.size(); }
    const Rect& screenRect() const { return screenRect_; }

    void setLayoutResult(const Rect& screen, float scale) {
        screenRect_ = screen;
        scaleFactor_ = scale;
    }

    // Announce the canvas to the engine's UI system, so it is laid out, drawn and hit.
    void activated() override;
    void deactivated() override;

  private:
    Rect screenRect_;
    float scaleFactor_ = 1.f;
};

// Fades and gates a whole subtree: its alpha multiplies every widget below it; with
// interactable off no control below it responds; with blocksRaycasts off its widgets are
// invisible to pointers (taps go to what lies beneath).
class CanvasGroup : public Component {
  public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the alpha and gates of groups above from reaching this subtree.
    bool ignoreParentGroups = false;
};

}  // namespace engine::ui

namespace engine::ui {

// Clips the drawing and hit testing of its object's descendants to its rect (a scroll view's
// viewport gets one automatically).
class RectMask : public Component {};

}  // namespace engine::ui
