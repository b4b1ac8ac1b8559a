/*
 * Turns anchors, pivot, offset and size into a screen rect, and turns screen points back into
 * reference units. computeRect() does the forward step without touching the widget; the other
 * conversions read the rect and scale stored by the last layout pass, so they are as current as
 * that pass. setScreenPosition() solves the same equations for anchoredPosition. The object's UI
 * components are cached beside this and looked up again when the component list no longer matches.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

void RectTransform::anchorAt(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

void RectTransform::stretch(float margin) {
    anchorMin = Vec2(0.f);
    anchorMax = Vec2(1.f);
    // sizeDelta adds to the anchor box, so both margins are taken off: margin 10 in a parent 200
    // wide gives 180, starting at 10 with a centred pivot.
    sizeDelta = Vec2(-2.f * margin);
    anchoredPosition = Vec2(0.f);
}

namespace {

template <class T>
void take(T*& slot, Component& component) {
    // The first match keeps the slot, and one component may fill several slots, being tested
    // against each type.
    if (!slot) slot = dynamic_cast<T*>(&component);
}

}  // namespace

WidgetParts WidgetParts::of(const SceneObject& object) {
    WidgetParts parts;
    for (const auto& component : object.components()) {
        if (component->destroyPending()) continue;
        take(parts.graphic, *component);
        take(parts.text, *component);
        take(parts.group, *component);
        take(parts.mask, *component);
        take(parts.layout, *component);
        take(parts.control, *component);
    }
    return parts;
}

const WidgetParts& RectTransform::parts() const {
    const auto& components = object().components();
    // Old pointers are only compared, not followed, since their components may be gone. A
    // component waiting to be destroyed counts as a change, so the lookup repeats on each call
    // until it leaves the list.
    const bool unchanged =
        std::equal(components.begin(), components.end(), partsFrom_.begin(), partsFrom_.end(),
                   [](const auto& now, const Component* before) {
                       return now.get() == before && !now->destroyPending();
                   });
    if (!unchanged) {
        parts_ = WidgetParts::of(object());
        partsFrom_.clear();
        for (const auto& component : components) partsFrom_.push_back(component.get());
    }
    return parts_;
}

Vec2 RectTransform::size() const {
    // A widget scaled to zero would otherwise divide by zero.
    const Vec2 scale = glm::max(pixelScale_, Vec2(1e-6f));
    return screenRect_.size() / scale;
}

Vec2 RectTransform::toLocal(Vec2 screenPoint) const {
    const Vec2 scale = glm::max(pixelScale_, Vec2(1e-6f));
    const Vec2 pivotPoint = screenRect_.min + screenRect_.size() * pivot;
    return (screenPoint - pivotPoint) / scale;
}

void RectTransform::setScreenPosition(Vec2 point) {
    // The rect and scale the parent gives its children: those of the nearest laid-out
    // ancestor (a canvas root covers the window).
    Rect parentRect = screenRect_;
    Vec2 parentScale = pixelScale_;
    if (const SceneObject* parent = object().parentObject()) {
        if (const auto* above = parent->getComponentInParent<RectTransform>()) {
            parentRect = above->screenRect();
            parentScale = above->pixelScale();
        }
    }
    const Vec2 scale = glm::max(parentScale, Vec2(1e-6f));
    const Vec2 boxMin = parentRect.min + parentRect.size() * anchorMin;
    const Vec2 boxMax = parentRect.min + parentRect.size() * anchorMax;
    const Vec2 anchorPoint = boxMin + (boxMax - boxMin) * pivot;
    // Undoes computeRect(): with the anchor point at 100, the target at 140 and 2 pixels per unit,
    // the offset is 20.
    anchoredPosition = (point - anchorPoint) / scale;
    const Vec2 shift = point - screenPosition();
    screenRect_ = Rect{screenRect_.min + shift, screenRect_.max + shift};
}

Rect RectTransform::computeRect(const Rect& parent, Vec2 scale) const {
    const Vec2 boxMin = parent.min + parent.size() * anchorMin;
    const Vec2 boxMax = parent.min + parent.size() * anchorMax;
    // A negative sizeDelta larger than the anchor box gives an empty rect, not an inverted one.
    const Vec2 size = glm::max(boxMax - boxMin + sizeDelta * scale, Vec2(0.f));
    const Vec2 pivotPoint = boxMin + (boxMax - boxMin) * pivot + anchoredPosition * scale;
    const Vec2 min = pivotPoint - size * pivot;
    return Rect{min, min + size};
}

}  // namespace engine::ui
