/*
 * Makes a template that dresses each new root object as a centred, tinted image of the given size.
 */
#include "game/economy/FlyingIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace starmane {

engine::Template flyingIcon(std::string name, std::string sprite, engine::Color color,
                            engine::Vec2 size) {
    // The callback outlives this call, so it owns copies of the sprite name, colour and size and
    // holds no reference to the arguments.
    return engine::Template(
        std::move(name), [sprite = std::move(sprite), color, size](engine::SceneObject& root) {
            root.addComponent<engine::ui::RectTransform>().anchorAt(engine::Vec2(0.5f), size);
            auto& image = root.addComponent<engine::ui::Image>();
            image.sprite = sprite;
            image.color = color;
            // Icons in flight never catch taps meant for the buttons under them.
            image.raycastTarget = false;
        });
}

}  // namespace starmane
