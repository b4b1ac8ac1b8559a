#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// Builders for the usual widget shapes, so screen templates read as a list of widgets.
// Each creates an object named `name` under `parent` with a RectTransform placed by
// `place`, plus the widget's parts as children with fixed names ("Label", "Fill", "Handle",
// "Viewport/Content", "Checkmark").
namespace engine::ui::widgets {

// Where a widget goes: anchored at a point of its parent with a size and an offset.
struct Place {
    Vec2 anchor{0.5f};
    Vec2 size{200.f, 80.f};
    Vec2 position{0.f};
};

SceneObject& canvas(Scene& scene, std::string name = "Canvas", int sortOrder = 0);
// A plain object with a RectTransform filling its parent (a container or a page).
SceneObject& fill(SceneObject& parent, std::string name, float margin = 0.f);
SceneObject& rect(SceneObject& parent, std::string name, const Place& place);
Image& image(SceneObject& parent, std::string name, const Place& place, Color color = Color(1.f),
             std::string sprite = {});
// A text filling its parent (its child "Label"-style use) or placed on its own.
Text& text(SceneObject& parent, std::string name, std::string content, float fontSize = 28.f);
Text& text(SceneObject& parent, std::string name, const Place& place, std::string content,
           float fontSize = 28.f);
Button& button(SceneObject& parent, std::string name, const Place& place, std::string label,
               Color color = Color(0.25f, 0.5f, 0.9f, 1.f));
Toggle& toggle(SceneObject& parent, std::string name, const Place& place, std::string label,
               bool on = false);
Slider& slider(SceneObject& parent, std::string name, const Place& place, float minValue = 0.f,
               float maxValue = 1.f, float value = 0.f);
// A viewport over a content column that grows with its items; add items to the content
// object (`scrollView.content->object()`).
ScrollView& scrollView(SceneObject& parent, std::string name, const Place& place,
                       bool vertical = true);
Dropdown& dropdown(SceneObject& parent, std::string name, const Place& place,
                   std::vector<std::string> options, int value = 0);
Joystick& joystick(SceneObject& parent, std::string name, const Place& place);
TouchPad& touchPad(SceneObject& parent, std::string name, const Place& place);
Minimap& minimap(SceneObject& parent, std::string name, const Place& place);

}  // namespace engine::ui::widgets
