#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class ScrollMovement {
    Unrestricted,  // content may move anywhere
    Elastic,       // may be pulled past an edge, springs back on release
    Clamped,       // never leaves the viewport's bounds
};

// Content larger than its viewport, moved by dragging. Content position is the content's
// anchoredPosition; a scroll offset of (0, 0) shows the content's top-left corner (give the content
// anchors and pivot at the top-left). The viewport gets a RectMask, so it clips what is drawn and
// hit inside it.
class ScrollView : public Component, public PointerHandler {
  public:
    Handle<RectTransform> viewport;
    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    // Keeps moving after release, slowing by this fraction of its speed per second.
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Seconds the elastic spring takes to come back (roughly).
    float elasticity = 0.1f;
    // Snaps to whole pages (the viewport's size) on release; a flick turns one page.
    bool snapToPages = false;
    float snapSeconds = 0.25f;
    // Raised when the settled page changes.
    Event<int> onPageChanged;

    // How far the content is scrolled, in reference units (positive: right / down).
    Vec2 scrollOffset() const;
    void setScrollOffset(Vec2 offset);
    // The most the content can scroll on each axis (0 when it fits).
    Vec2 maxScrollOffset() const;
    // Fractions in [0, 1] of maxScrollOffset().
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return velocity_; }

    int pageCount() const;
    int currentPage() const;
    // Glides to a page (clamped to the existing ones).
    void goToPage(int page);
    bool dragging() const { return dragging_; }

    std::uint8_t pointerCapabilities() const override { return WantsDrag; }
    void beginDrag(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void endDrag(const PointerEvent& event) override;
    void created() override;
    void frame() override;

  private:
    // The axis along which pages turn (horizontal if enabled, else vertical).
    int pageAxis() const { return horizontal ? 0 : 1; }
    float pageSize() const;
    // Where a page rests: whole pages, the last one flush with the content's end.
    float pagePosition(int page) const;
    Vec2 clampOffset(Vec2 offset) const;
    Vec2 restrictAxes(Vec2 offset, Vec2 fallback) const;
    void settleToPage(int page);
    void maskViewport();

    Vec2 velocity_{0.f};
    Vec2 lastFrameOffset_{0.f};
    Vec2 dragStartOffset_{0.f};
    Vec2 dragStartPointer_{0.f};
    bool dragging_ = false;
    bool gliding_ = false;
    Vec2 glideFrom_{0.f};
    Vec2 glideTo_{0.f};
    float glideTime_ = 0.f;
    int settledPage_ = 0;
    bool masked_ = false;
};

}  // namespace engine::ui
