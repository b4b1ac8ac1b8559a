#pragma once

#include "engine/core/ContentNames.h"

namespace engine {
class Engine;
class TemplateLibrary;
}  // namespace engine

namespace starmane {
class MenuManagerScript;
}

namespace starmane::content {

// Registers every screen, dialog and effect template the menu manager holds, under the
// names the game finds them by ("MainMenu", "Health Shop", "Settings" …).
void registerMenuTemplates(engine::Engine& engine);

// Sets each template field of a menu manager from the registered templates.
void configureMenuManager(MenuManagerScript& menus, const engine::TemplateLibrary& templates);

// The names of every template the menu manager holds, for the content check.
engine::ContentNames menuTemplateNames();

}  // namespace starmane::content
