#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectTransform::anchorAt(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

void RectTransform::stretch(float margin) {
    anchorMin = Vec2(0.f);
    anchorMax = Vec2(1.f);
    sizeDelta = Vec2(-2.f * margin);
    anchoredPosition = Vec2(0.f);
}

Vec2 RectTransform::size() const {
    const Vec2 scale = glm::max(pixelScale_, Vec2(1e-6f));
    return screenRect_.size() / scale;
}

Vec2 RectTransform::toLocal(Vec2 screenPoint) const {
    const Vec2 scale = glm::max(pixelScale_, Vec2(1e-6f));
    const Vec2 pivotPoint = screenRect_.min + screenRect_.size() * pivot;
    return (screenPoint - pivotPoint) / scale;
}

Rect RectTransform::computeRect(const Rect& parent, Vec2 scale) const {
    const Vec2 boxMin = parent.min + parent.size() * anchorMin;
    const Vec2 boxMax = parent.min + parent.size() * anchorMax;
    const Vec2 size = glm::max(boxMax - boxMin + sizeDelta * scale, Vec2(0.f));
    const Vec2 pivotPoint = boxMin + (boxMax - boxMin) * pivot + anchoredPosition * scale;
    const Vec2 min = pivotPoint - size * pivot;
    return Rect{min, min + size};
}

}  // namespace engine::ui
