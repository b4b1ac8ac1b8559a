#pragma once

#include "engine/core/ContentNames.h"
#include "engine/core/Template.h"

namespace engine {
class Engine;
}

namespace starmane {

class MenuManagerScript;

// A stable screen from the menu manager's field, or, in a story level started without the
// menus, the same template by its registered name.
engine::Template stableScreen(engine::Engine& engine, engine::Template MenuManagerScript::*slot,
                              engine::TemplateName name);

}  // namespace starmane
