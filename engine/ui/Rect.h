#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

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

// How a turned widget and everything inside it are drawn: layout and rects stay upright, and
// the drawing is turned about the widget's pivot. Maps laid-out pixels to drawn pixels; turns
// of nested widgets add up.
class Turn {
  public:
    bool turned() const { return turned_; }
    Vec2 toScreen(Vec2 laidOut) const {
        return turned_ ? Vec2(matrix_ * glm::vec3(laidOut, 1.f)) : laidOut;
    }
    Vec2 toLaidOut(Vec2 screen) const {
        return turned_ ? Vec2(glm::inverse(matrix_) * glm::vec3(screen, 1.f)) : screen;
    }
    // This turn followed by `radians` counter-clockwise (as seen on screen) about a laid-out
    // point.
    Turn about(Vec2 centre, float radians) const {
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // Screen y points down, so counter-clockwise takes +x towards -y. Columns first.
        const glm::mat3 spin(c, -s, 0.f, s, c, 0.f, 0.f, 0.f, 1.f);
        glm::mat3 there(1.f);
        there[2] = glm::vec3(centre, 1.f);
        glm::mat3 back(1.f);
        back[2] = glm::vec3(-centre, 1.f);
        Turn result;
        result.matrix_ = matrix_ * there * spin * back;
        result.turned_ = true;
        return result;
    }

  private:
    glm::mat3 matrix_{1.f};
    bool turned_ = false;
};

}  // namespace engine::ui
