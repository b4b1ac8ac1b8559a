#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::ui {

class RectTransform;

// Sets side by side, `spacing` apart and centred together on x = 0 of their anchors, the
// widgets of `row` that are shown (active); hidden ones keep their place. For a row of buttons
// that keep their own parents (and so their paths), shown and hidden one by one.
void centreShown(std::span<SceneObject* const> row, float spacing);

struct Padding {
    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
};

enum class LayoutAlign { Start, Center, End };

// Places the active children of its object (each with a RectTransform) before they are laid
// out. Children keep their own sizeDelta as their size; positions are set by the group
// (anchors and pivot at the top-left). With fitContent the group's own size follows its
// content along the flow (so a scroll view's content grows with its items).
class LayoutGroup : public Component {
  public:
    Padding padding;
    float spacing = 0.f;
    LayoutAlign childAlign = LayoutAlign::Start;
    bool fitContent = false;

    // Sets the children's transforms for a group rect of `size` reference units; returns the
    // size the content needs (padding included).
    virtual Vec2 arrange(const std::vector<RectTransform*>& children, Vec2 size) const = 0;
};

// Children side by side, left to right.
class RowLayout : public LayoutGroup {
  public:
    // Stretches every child to the row's inner height.
    bool expandHeight = false;
    Vec2 arrange(const std::vector<RectTransform*>& children, Vec2 size) const override;
};

// Children one under another, top to bottom.
class ColumnLayout : public LayoutGroup {
  public:
    // Stretches every child to the column's inner width.
    bool expandWidth = false;
    Vec2 arrange(const std::vector<RectTransform*>& children, Vec2 size) const override;
};

// Children in cells of a fixed size, filling rows left to right, then top to bottom.
class GridLayout : public LayoutGroup {
  public:
    Vec2 cellSize{100.f, 100.f};
    Vec2 cellSpacing{0.f};
    // Cells per row; 0 fits as many as the width allows.
    int columns = 0;
    Vec2 arrange(const std::vector<RectTransform*>& children, Vec2 size) const override;
};

}  // namespace engine::ui
