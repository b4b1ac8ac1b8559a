/*
 * Places children in rows, columns and grids, and centres a loose row of widgets. Each arrange
 * works out the free space inside the padding, aligns the content in it, writes anchors, size and
 * position through place(), and returns the size the content needs. Rows and columns share one
 * routine that differs only in its axis index. centreShown() stands apart: it changes only the x
 * position and leaves anchors and sizes alone.
 */
#include "engine/ui/Layout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// `free` is negative when the content is too long: at -20, Center starts 10 early and End 20
// early, while Start overflows at the far end.
float alignOffset(LayoutAlign align, float free) {
    if (align == LayoutAlign::Center) return free * 0.5f;
    if (align == LayoutAlign::End) return free;
    return 0.f;
}

// Places a child's top-left corner at `topLeft` (group units), keeping its own pivot and size.
void place(RectTransform& child, Vec2 topLeft, Vec2 size) {
    // With both anchors on the parent's corner, anchoredPosition is where the pivot lies, so the
    // pivot's share of the size is added: left edge 10, width 100, pivot 0.5 gives 60.
    child.setAnchors(Vec2(0.f), Vec2(0.f));
    child.sizeDelta = size;
    child.anchoredPosition = topLeft + size * child.pivot;
}

// Lays children along one axis (0: row, 1: column); `expandCross` stretches them across it.
Vec2 arrangeLine(const std::vector<RectTransform*>& children, Vec2 size, const Padding& padding,
                 float spacing, LayoutAlign align, int axis, bool expandCross) {
    const int cross = 1 - axis;
    const Vec2 start(padding.left, padding.top);
    const Vec2 inner = size - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    float length = 0.f;
    float thickness = 0.f;
    for (const RectTransform* child : children) {
        length += child->sizeDelta[axis];
        thickness = std::max(thickness, child->sizeDelta[cross]);
    }
    // The count is unsigned, so it is raised to at least 1 before subtracting; an empty list then
    // adds no spacing instead of wrapping round.
    length += spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    float along = alignOffset(align, inner[axis] - length);
    for (RectTransform* child : children) {
        Vec2 childSize = child->sizeDelta;
        if (expandCross) childSize[cross] = inner[cross];
        Vec2 topLeft = start;
        topLeft[axis] += along;
        topLeft[cross] += alignOffset(align, inner[cross] - childSize[cross]);
        place(*child, topLeft, childSize);
        along += childSize[axis] + spacing;
    }
    Vec2 needed;
    needed[axis] =
        length + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
    needed[cross] =
        thickness + (cross == 0 ? padding.left + padding.right : padding.top + padding.bottom);
    return needed;
}

}  // namespace

void centreShown(std::span<SceneObject* const> row, float spacing) {
    std::vector<RectTransform*> shown;
    for (SceneObject* widget : row) {
        RectTransform* rect = widget && widget->activeSelf() && !widget->destroyPending()
                                  ? widget->getComponent<RectTransform>()
                                  : nullptr;
        if (rect) shown.push_back(rect);
    }
    float width = spacing * static_cast<float>(std::max<std::size_t>(shown.size(), 1) - 1);
    for (const RectTransform* rect : shown) width += rect->sizeDelta.x;
    // Widths 100 and 60 with spacing 10 make 170, so the row starts at -85; centre pivots land on
    // -35 and 55.
    float left = -0.5f * width;
    for (RectTransform* rect : shown) {
        rect->anchoredPosition.x = left + rect->sizeDelta.x * rect->pivot.x;
        left += rect->sizeDelta.x + spacing;
    }
}

Vec2 RowLayout::arrange(const std::vector<RectTransform*>& children, Vec2 size) const {
    return arrangeLine(children, size, padding, spacing, childAlign, 0, expandHeight);
}

Vec2 ColumnLayout::arrange(const std::vector<RectTransform*>& children, Vec2 size) const {
    return arrangeLine(children, size, padding, spacing, childAlign, 1, expandWidth);
}

Vec2 GridLayout::arrange(const std::vector<RectTransform*>& children, Vec2 size) const {
    const Vec2 inner = size - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    const float pitch = cellSize.x + cellSpacing.x;
    int perRow = columns;
    if (perRow <= 0) {
        // The last cell needs no spacing after it, so one spacing is added before dividing: width
        // 320, cells of 100 and spacing 10 give 330 / 110 = 3, not 2.
        perRow = pitch > 0.f ? static_cast<int>(std::floor((inner.x + cellSpacing.x) / pitch)) : 1;
    }
    // A width narrower than one cell gives 0, which would divide by zero below.
    perRow = std::max(perRow, 1);
    const int count = static_cast<int>(children.size());
    const int usedColumns = std::min(perRow, std::max(count, 1));
    // Rounds up, so 7 children at 3 per row take 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const float rowWidth = static_cast<float>(usedColumns) * pitch - cellSpacing.x;
    const float x0 = padding.left + alignOffset(childAlign, inner.x - rowWidth);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        const Vec2 cell(static_cast<float>(column), static_cast<float>(row));
        place(*children[static_cast<std::size_t>(i)],
              Vec2(x0, padding.top) + cell * (cellSize + cellSpacing), cellSize);
    }
    const float height =
        rows > 0 ? static_cast<float>(rows) * (cellSize.y + cellSpacing.y) - cellSpacing.y : 0.f;
    return Vec2(rowWidth + padding.left + padding.right, height + padding.top + padding.bottom);
}

}  // namespace engine::ui
