#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace engine::ui {

// An axis-aligned rectangle in screen pixels: origin at the window's top-left, y pointing down
// (the convention of mouse, touch and the 2D drawing backend).
struct Rect {
    Vec2 min{0.f};
    Vec2 max{0.f};

    static Rect fromPositionSize(Vec2 position, Vec2 size) { return {position, position + size}; }

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return width() <= 0.f || height() <= 0.f; }
    // Half-open, so two touching rects never both contain a point on their shared edge.
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    Rect intersection(const Rect& other) const {
        Rect r{glm::max(min, other.min), glm::min(max, other.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
