#pragma once

#include "engine/core/ContentNames.h"

namespace engine {
class SceneObject;
}

namespace starmane {
class CharacterSelection;
class CharaterCustomization;
}  // namespace starmane

namespace starmane::content::customization {

// Where the character selection's lists go in its panel: the unicorn list and each item
// panel's list share the place below the tabs.
struct ListPlace {
    float width, height, x, y;
};
inline constexpr ListPlace kListPlace{624.f, 330.f, 340.f, 21.f};

// The item panels of a character selection (built with its unicorn list as `screen.bar` and its
// preview unicorn), the tabs and arrows that switch between them and the unicorn list, and the
// panel title as the header naming the opened kind. The preview unicorn gets every item's model.
CharaterCustomization& buildCustomizationPanels(engine::SceneObject& panel,
                                                CharacterSelection& screen);

// The terms the panels show and the sound a new item plays, for the content check.
engine::ContentNames customizationNames();

}  // namespace starmane::content::customization
