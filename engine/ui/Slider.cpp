/*
 * Turns presses and drags along the rect into a number, and the number into anchors for the fill
 * and the handle. Pointer input runs from a screen position to a fraction of the rect and then to
 * a value; setValue stores it, moves the visuals and raises the event last, so listeners see
 * finished state. The range may be reversed, with minValue above maxValue.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::normalizedValue() const {
    // An empty range has no fraction to give, and dividing by it would yield NaN or infinity.
    if (maxValue == minValue) return 0.f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.f, 1.f));
}

void Slider::setValue(float value, bool notify) {
    // std::clamp needs ordered bounds, so a reversed range is sorted first. NaN would pass through
    // the clamp and is replaced by the lower bound.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float next = std::isnan(value) ? low : std::clamp(value, low, high);
    if (wholeNumbers) next = std::round(next);
    const bool changed = next != value_;
    value_ = next;
    placeVisuals();
    if (changed && notify) onValueChanged.raise(value_);
}

void Slider::pointerDown(const PointerEvent& event) {
    Selectable::pointerDown(event);
    if (isInteractable()) setFromScreen(event.position);
}

void Slider::drag(const PointerEvent& event) {
    if (isInteractable()) setFromScreen(event.position);
}

void Slider::activated() {
    Selectable::activated();
    // Setting the value to itself clamps it to the current range and places the visuals, without
    // telling listeners.
    setValue(value_, false);
}

void Slider::setFromScreen(Vec2 position) {
    const auto* rect = object().getComponent<RectTransform>();
    if (!rect) return;
    const Rect& r = rect->screenRect();
    // The lower limit keeps a rect with no width or height from dividing by zero. Screen y grows
    // downward, so the vertical directions mirror the horizontal ones: a press a quarter of the
    // way down gives 0.75 for BottomToTop.
    const Vec2 t = (position - r.min) / glm::max(r.size(), Vec2(1e-6f));
    switch (direction) {
        case SliderDirection::LeftToRight:
            setNormalizedValue(t.x);
            break;
        case SliderDirection::RightToLeft:
            setNormalizedValue(1.f - t.x);
            break;
        case SliderDirection::BottomToTop:
            setNormalizedValue(1.f - t.y);
            break;
        case SliderDirection::TopToBottom:
            setNormalizedValue(t.y);
            break;
    }
}

void Slider::placeVisuals() {
    const float t = normalizedValue();
    // Fill from the start edge to the value; the handle's anchors sit at the value.
    Vec2 start(0.f), end(1.f), at(0.f);
    switch (direction) {
        case SliderDirection::LeftToRight:
            end = Vec2(t, 1.f);
            at = Vec2(t, 0.5f);
            break;
        case SliderDirection::RightToLeft:
            start = Vec2(1.f - t, 0.f);
            at = Vec2(1.f - t, 0.5f);
            break;
        case SliderDirection::BottomToTop:
            start = Vec2(0.f, 1.f - t);
            at = Vec2(0.5f, 1.f - t);
            break;
        case SliderDirection::TopToBottom:
            end = Vec2(1.f, t);
            at = Vec2(0.5f, t);
            break;
    }
    if (RectTransform* fill = fillRect.get()) {
        fill->setAnchors(start, end);
        // With a zero sizeDelta the fill spans exactly its anchors. The handle below keeps its
        // sizeDelta, because its two anchors coincide and give it no size.
        fill->sizeDelta = Vec2(0.f);
        fill->anchoredPosition = Vec2(0.f);
    }
    if (RectTransform* knob = handleRect.get()) {
        knob->setAnchors(at, at);
        knob->anchoredPosition = Vec2(0.f);
    }
}

}  // namespace engine::ui
