#include "game/economy/FlyingIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace starmane {

engine::Template flyingIcon(std::string name, engine::ui::Picture picture, engine::Vec2 size) {
    return engine::Template(
        std::move(name), [picture = std::move(picture), size](engine::SceneObject& root) {
            root.addComponent<engine::ui::RectTransform>().anchorAt(engine::Vec2(0.5f), size);
            auto& image = root.addComponent<engine::ui::Image>();
            image.show(picture);
            // Icons in flight never catch taps meant for the buttons under them.
            image.raycastTarget = false;
        });
}

}  // namespace starmane
