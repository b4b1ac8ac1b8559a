/*
 * Assembles ready-to-use widgets from scene objects and components. The builders stack: `rect` and
 * `fill` create a child with its RectTransform, `image` adds a picture to it, and the interactive
 * builders attach their behaviour to that picture's object. Decorative parts become children, and
 * the behaviour reaches the parts it needs through handles. Where a widget has a starting value,
 * it is applied last, once the parts and limits are in place.
 */
#include "engine/ui/Widgets.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine::ui::widgets {
namespace {

// Makes a bare object with no RectTransform; `fill` and `rect` add one straight after.
SceneObject& child(SceneObject& parent, std::string name) {
    return parent.scene().createObject(std::move(name), &parent);
}

const Color darkPanel{0.12f, 0.12f, 0.16f, 0.85f};
const Color light{1.f, 1.f, 1.f, 1.f};
const Color accent{0.35f, 0.75f, 0.45f, 1.f};

}  // namespace

// The root has no parent, so it is a top-level canvas, which UiSystem draws by `sortOrder`. Two
// canvases with the same order fall back to when they became active.
SceneObject& canvas(Scene& scene, std::string name, int sortOrder) {
    SceneObject& root = scene.createObject(std::move(name));
    root.addComponent<RectTransform>().stretch();
    root.addComponent<Canvas>().sortOrder = sortOrder;
    return root;
}

SceneObject& fill(SceneObject& parent, std::string name, float margin) {
    SceneObject& object = child(parent, std::move(name));
    object.addComponent<RectTransform>().stretch(margin);
    return object;
}

SceneObject& rect(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = child(parent, std::move(name));
    object.addComponent<RectTransform>().anchorAt(place.anchor, place.size, place.position);
    return object;
}

Image& image(SceneObject& parent, std::string name, const Place& place, Color color,
             std::string sprite) {
    auto& image = rect(parent, std::move(name), place).addComponent<Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    return image;
}

Text& text(SceneObject& parent, std::string name, std::string content, float fontSize) {
    auto& label = fill(parent, std::move(name)).addComponent<Text>();
    label.text = std::move(content);
    label.fontSize = fontSize;
    return label;
}

Text& text(SceneObject& parent, std::string name, const Place& place, std::string content,
           float fontSize) {
    auto& label = rect(parent, std::move(name), place).addComponent<Text>();
    label.text = std::move(content);
    label.fontSize = fontSize;
    return label;
}

Button& button(SceneObject& parent, std::string name, const Place& place, std::string label,
               Color color) {
    // The background and the Button share one object, and the label is its child. A press that
    // lands on the label still finds the button, because handler lookup climbs through the
    // ancestors.
    Image& background = image(parent, std::move(name), place, color, "rounded");
    SceneObject& object = background.object();
    auto& button = object.addComponent<Button>();
    button.pressScale = 0.95f;
    // With an empty label no child is made, so code that looks up "Label" must expect none.
    if (!label.empty()) text(object, "Label", std::move(label));
    return button;
}

Toggle& toggle(SceneObject& parent, std::string name, const Place& place, std::string label,
               bool on) {
    Image& background = image(parent, std::move(name), place, darkPanel, "rounded");
    SceneObject& object = background.object();
    // Sizes follow the height. A place 80 high gives a box of 56, whose centre is offset 36 from
    // the left edge (half the box plus a gap of 8), and a label offset of 76.
    const float box = place.size.y * 0.7f;
    Image& check = image(object, "Box", {Vec2(0.f, 0.5f), Vec2(box), Vec2(box * 0.5f + 8.f, 0.f)},
                         light, "rounded");
    Image& mark = image(check.object(), "Checkmark", {Vec2(0.5f), Vec2(box * 0.6f), Vec2(0.f)},
                        accent, "check");
    auto& toggle = object.addComponent<Toggle>();
    // The toggle is given the checkmark's object, not the box, so the box is no part of what the
    // handle refers to.
    toggle.onGraphic = mark.object().handle();
    toggle.setOn(on, false);
    if (!label.empty()) {
        Text& caption = text(object, "Label", std::move(label));
        caption.horizontalAlign = HorizontalAlign::Left;
        // `text` has just created this child through `fill`, which gave it a RectTransform, so
        // both lookups find something.
        object.child("Label")->getComponent<RectTransform>()->anchoredPosition =
            Vec2(box + 20.f, 0.f);
    }
    return toggle;
}

Slider& slider(SceneObject& parent, std::string name, const Place& place, float minValue,
               float maxValue, float value) {
    Image& track = image(parent, std::move(name), place, darkPanel, "rounded");
    SceneObject& object = track.object();
    Image& fillImage = image(object, "Fill", {}, accent, "rounded");
    // Neither the fill nor the knob takes pointers, so presses land on the track, whose object
    // carries the Slider. The knob is 1.2 times the track's height: on a track 40 high it is 48,
    // and the part that overhangs takes no press.
    fillImage.raycastTarget = false;
    Image& knob = image(object, "Handle", {Vec2(0.f, 0.5f), Vec2(place.size.y * 1.2f), Vec2(0.f)},
                        light, "circle");
    knob.raycastTarget = false;
    auto& slider = object.addComponent<Slider>();
    // Limits and part handles come before the value, so `setValue` runs with the caller's range
    // and both rects known.
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.fillRect = handleTo(*fillImage.rectTransform());
    slider.handleRect = handleTo(*knob.rectTransform());
    slider.setValue(value, false);
    return slider;
}

ScrollView& scrollView(SceneObject& parent, std::string name, const Place& place, bool vertical) {
    Image& frame = image(parent, std::move(name), place, darkPanel, "rounded");
    SceneObject& object = frame.object();
    SceneObject& viewport = fill(object, "Viewport", 6.f);
    SceneObject& content = viewport.scene().createObject("Content", &viewport);
    auto& contentRect = content.addComponent<RectTransform>();
    contentRect.pivot = Vec2(0.f);
    contentRect.anchorMin = Vec2(0.f);
    // The content spans the viewport across the scroll direction and has no extent along it. For a
    // vertical view the anchors run from 0 to 1 in x and both sit at 0 in y, leaving the height to
    // the layout's `fitContent`.
    contentRect.anchorMax = vertical ? Vec2(1.f, 0.f) : Vec2(0.f, 1.f);
    contentRect.sizeDelta = Vec2(0.f);
    if (vertical) {
        auto& column = content.addComponent<ColumnLayout>();
        column.expandWidth = true;
        column.fitContent = true;
        column.spacing = 8.f;
    } else {
        auto& row = content.addComponent<RowLayout>();
        row.expandHeight = true;
        row.fitContent = true;
    }
    // The ScrollView sits on the outer frame, so a press in the margin around the viewport reaches
    // it too.
    auto& scroll = object.addComponent<ScrollView>();
    scroll.viewport = handleTo(*viewport.getComponent<RectTransform>());
    scroll.content = handleTo(contentRect);
    scroll.vertical = vertical;
    scroll.horizontal = !vertical;
    return scroll;
}

Dropdown& dropdown(SceneObject& parent, std::string name, const Place& place,
                   std::vector<std::string> options, int value) {
    Image& background = image(parent, std::move(name), place, darkPanel, "rounded");
    SceneObject& object = background.object();
    Text& caption = text(object, "Label", "");
    auto& dropdown = object.addComponent<Dropdown>();
    // Options and caption are set before the value, so `setValue` has both to work with.
    dropdown.options = std::move(options);
    dropdown.caption = handleTo(caption);
    dropdown.setValue(value, false);
    return dropdown;
}

Joystick& joystick(SceneObject& parent, std::string name, const Place& place) {
    Image& base = image(parent, std::move(name), place, Color(1.f, 1.f, 1.f, 0.25f), "circle");
    SceneObject& object = base.object();
    // The knob scales with the base, so a base of 200 by 200 gets one of 90 by 90. It ignores
    // pointers, which leaves the press to the base that holds the Joystick.
    Image& knob = image(object, "Handle", {Vec2(0.5f), place.size * 0.45f, Vec2(0.f)},
                        Color(1.f, 1.f, 1.f, 0.7f), "circle");
    knob.raycastTarget = false;
    auto& stick = object.addComponent<Joystick>();
    stick.handle = handleTo(*knob.rectTransform());
    return stick;
}

TouchPad& touchPad(SceneObject& parent, std::string name, const Place& place) {
    // Fully transparent, yet needed: the pad has to have a graphic for the raycast to hit.
    Image& area = image(parent, std::move(name), place, Color(1.f, 1.f, 1.f, 0.f));
    return area.object().addComponent<TouchPad>();
}

Minimap& minimap(SceneObject& parent, std::string name, const Place& place) {
    Image& map = image(parent, std::move(name), place, Color(0.1f, 0.2f, 0.15f, 0.8f), "circle");
    // The map is display only, so presses go through it to whatever lies beneath.
    map.raycastTarget = false;
    return map.object().addComponent<Minimap>();
}

}  // namespace engine::ui::widgets
