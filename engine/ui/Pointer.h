#pragma once

#include "engine/core/Math.h"
#include "engine/input/PointerId.h"

#include <cstdint>

namespace engine::ui {

namespace pointer = engine::pointer;

// One pointer event as a handler sees it; positions in screen pixels.
struct PointerEvent {
    int pointerId = pointer::mouse;
    Vec2 position{0.f};
    Vec2 pressPosition{0.f};
    // Movement since the previous event of this pointer.
    Vec2 delta{0.f};
};

// What a handler wants to receive; the router sends each event to the nearest handler, from
// the hit object up through its ancestors, that wants it.
enum PointerCapability : std::uint8_t {
    WantsPress = 1,  // pointerDown / pointerUp, captured until release
    WantsClick = 2,  // pointerClick when released over the same handler
    WantsDrag = 4,   // beginDrag / drag / endDrag once the pointer moved past the threshold
};

// Implemented by components (alongside engine::Component) that react to pointers: widgets,
// and world objects that can be tapped. A drag started on a control that does not drag (a
// button in a scroll view) goes to the dragging ancestor and cancels the press and click.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual std::uint8_t pointerCapabilities() const = 0;
    virtual void pointerDown(const PointerEvent&) {}
    virtual void pointerUp(const PointerEvent&) {}
    virtual void pointerClick(const PointerEvent&) {}
    virtual void beginDrag(const PointerEvent&) {}
    virtual void drag(const PointerEvent&) {}
    virtual void endDrag(const PointerEvent&) {}
};

}  // namespace engine::ui
