#pragma once

#include "engine/core/ContentNames.h"

namespace engine {
class SceneObject;
}

namespace starmane::content {

// The eating menu: a cosy nook of its own, far from any episode's world and filmed by its own
// camera, where the unicorn in the chosen look dreams of sweets, with a table for the treats,
// their crumbs and sparkles, and a tray of three treat buttons and the close button.
void buildUnicornEatMenu(engine::SceneObject& root);

// What the menu names: the listener's states and sounds, and its texts.
engine::ContentNames eatingMenuNames();

}  // namespace starmane::content
