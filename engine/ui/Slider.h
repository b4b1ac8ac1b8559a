#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value in [minValue, maxValue] set by pressing or dragging along the slider's rect. The
// fill rect is stretched from the start to the value; the handle rect is anchored at it.
class Slider : public Selectable {
  public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void setValue(float value, bool notify = true);
    // The value as a fraction of the range, in [0, 1].
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    std::uint8_t pointerCapabilities() const override { return WantsPress | WantsDrag; }
    void pointerDown(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void activated() override;

  private:
    void setFromScreen(Vec2 position);
    void placeVisuals();
    float value_ = 0.f;
};

}  // namespace engine::ui
