#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"

// Showing and hiding the bonus screens' parts, each skipped when the part is not there.
namespace starmane::bonus_widgets {

inline void show(const engine::Handle<engine::SceneObject>& part, bool shown) {
    if (engine::SceneObject* object = part.get()) object->setActive(shown);
}

inline void showButton(const engine::Handle<engine::ui::Button>& button, bool shown) {
    if (engine::ui::Button* control = button.get()) control->object().setActive(shown);
}

}  // namespace starmane::bonus_widgets
