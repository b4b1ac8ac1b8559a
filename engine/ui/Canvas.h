#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine::ui {

// The root of a screen-space widget tree. It covers the window's safe area (the whole window
// when nothing is reserved, see UiSystem::reserve); its descendants are laid out in reference
// units scaled by scaleFactor(), so a screen authored for the reference resolution fits phones
// and tablets of any aspect. Canvases draw in ascending sortOrder,
// then in the order they became active; within one, widgets draw in hierarchy order (parents first,
// then children in sibling order), and the last drawn is the first hit.
class Canvas : public Component {
  public:
    Vec2 referenceResolution{1280.f, 720.f};
    // 0 scales with the window's width, 1 with its height, between them a geometric blend.
    float matchWidthOrHeight = 0.5f;
    // Scales so that the whole reference resolution fits in the canvas's area (the smaller of
    // the two ratios) instead of blending them: widgets anchored to opposite edges never meet,
    // on a tall phone, a 4:3 tablet or beside a banner alike.
    bool fitsReference = false;
    // Lays its widgets out in the UI system's safe area, clear of what is drawn over the game
    // (a banner ad); the ads' own views turn it off.
    bool keepsToSafeArea = true;
    int sortOrder = 0;

    // Pixels per reference unit for an area of `size` pixels.
    float scaleFactorFor(Vec2 size) const;

    // From the last layout pass: the area its widgets were laid out in (the safe area or the
    // window) and the scale there.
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
