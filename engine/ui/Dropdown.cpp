/*
 * Runs a drop-down whose open list exists only as temporary objects under the canvas root. open()
 * builds a blocker and then the list, and keeps handles to both; close() destroys them. A tap on
 * an item goes through choose() to setValue(), which clamps the index, refreshes the caption and
 * raises the event.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Covers the canvas behind an open list: a tap anywhere else closes it.
class DropdownCloser : public Component, public PointerHandler {
  public:
    // A handle rather than a pointer, so a click after the drop-down is gone does nothing.
    Handle<Dropdown> owner;
    std::uint8_t pointerCapabilities() const override { return WantsPress | WantsClick; }
    void pointerClick(const PointerEvent&) override {
        if (owner) owner->close();
    }
};

SceneObject& overlayObject(SceneObject& canvas, std::string name) {
    SceneObject& object = canvas.scene().createObject(std::move(name), &canvas);
    object.addComponent<RectTransform>().stretch();
    return object;
}

}  // namespace

void Dropdown::setValue(int index, bool notify) {
    // With no options this is 0, so the value becomes 0 and the caption is blank. With three
    // options, index 7 becomes 2.
    const int last = std::max(static_cast<int>(options.size()) - 1, 0);
    const int next = std::clamp(index, 0, last);
    const bool changed = next != value_;
    value_ = next;
    showCaption();
    if (changed && notify) onValueChanged.raise(value_);
}

void Dropdown::pointerClick(const PointerEvent&) {
    if (!isInteractable()) return;
    if (isOpen()) {
        close();
    } else {
        open();
    }
}

void Dropdown::activated() {
    Selectable::activated();
    // `options` can be edited directly, so the stored value is clamped again here, without raising
    // the event.
    setValue(value_, false);
}

void Dropdown::deactivated() {
    // The list hangs under the canvas, not under this object, so it has to be removed explicitly.
    close();
    Selectable::deactivated();
}

void Dropdown::showCaption() {
    if (!caption) return;
    const auto index = static_cast<std::size_t>(value_);
    caption->text = index < options.size() ? options[index] : std::string();
}

void Dropdown::open() {
    if (isOpen() || options.empty()) return;
    auto* canvas = object().getComponentInParent<Canvas>();
    const auto* own = object().getComponent<RectTransform>();
    if (!canvas || !own) return;
    SceneObject& root = canvas->object();

    // Made before the list: later siblings draw on top and are hit first, so items win over the
    // blocker.
    SceneObject& blocker = overlayObject(root, "Blocker");
    blocker.addComponent<InputBlocker>();
    blocker.addComponent<DropdownCloser>().owner = handleTo(*this);
    blocker_ = blocker.handle();

    // Below the control, or above it when the list would leave the screen.
    const float scale = std::max(canvas->scaleFactor(), 1e-6f);
    const Rect& at = own->screenRect();
    const Vec2 width(at.width() / scale, 0.f);
    const float height = itemHeight * static_cast<float>(options.size());
    const Vec2 canvasSize = canvas->screenSize() / scale;
    // The control's lower left corner, turned from pixels into the canvas's reference units. At
    // scale 2 on a canvas starting at 0, pixel (200, 300) becomes (100, 150).
    Vec2 topLeft = (Vec2(at.min.x, at.max.y) - canvas->screenRect().min) / scale;
    if (topLeft.y + height > canvasSize.y) topLeft.y = std::max(0.f, at.min.y / scale - height);

    SceneObject& list = root.scene().createObject("List", &root);
    auto& listRect = list.addComponent<RectTransform>();
    listRect.setAnchors(Vec2(0.f), Vec2(0.f));
    listRect.pivot = Vec2(0.f);
    listRect.anchoredPosition = topLeft;
    listRect.sizeDelta = Vec2(width.x, height);
    list.addComponent<Image>().color = listColor;
    list_ = list.handle();

    for (std::size_t i = 0; i < options.size(); ++i) {
        SceneObject& item = root.scene().createObject("Item" + std::to_string(i), &list);
        auto& rect = item.addComponent<RectTransform>();
        // Anchored across the list's full width, so the zero width in sizeDelta means as wide as
        // the list; only the height is fixed.
        rect.setAnchors(Vec2(0.f), Vec2(1.f, 0.f));
        rect.pivot = Vec2(0.5f, 0.f);
        rect.sizeDelta = Vec2(0.f, itemHeight);
        rect.anchoredPosition = Vec2(0.f, itemHeight * static_cast<float>(i));
        // The current choice gets a faint highlight. The others are fully transparent but still
        // have an image for pointers to hit.
        item.addComponent<Image>().color =
            static_cast<int>(i) == value_ ? Color(1.f, 1.f, 1.f, 0.25f) : Color(1.f, 1.f, 1.f, 0.f);
        auto& button = item.addComponent<Button>();
        const int index = static_cast<int>(i);
        button.onClick.subscribe(handleTo(*this), [this, index] { choose(index); });

        SceneObject& label = root.scene().createObject("Label", &item);
        label.addComponent<RectTransform>().stretch(8.f);
        auto& text = label.addComponent<Text>();
        text.text = options[i];
        text.fontSize = itemFontSize;
        text.horizontalAlign = HorizontalAlign::Left;
    }
}

void Dropdown::close() {
    // Handles are reset even when their object is already gone, so isOpen() turns false and a
    // repeated call does nothing.
    for (Handle<SceneObject>* part : {&list_, &blocker_}) {
        if (SceneObject* object = part->get()) object->scene().destroy(*object);
        part->reset();
    }
}

void Dropdown::choose(int index) {
    // Closing first means that listeners of onValueChanged find the list already closed.
    close();
    setValue(index);
}

}  // namespace engine::ui
