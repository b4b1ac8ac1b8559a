/*
 * Takes a screen template from the live menu manager, and looks it up by name when there is no
 * manager or its field is empty.
 */
#include "game/stable/StableScreenTemplates.h"

#include "engine/core/Engine.h"
#include "game/menus/MenuManagerScript.h"

namespace starmane {

engine::Template stableScreen(engine::Engine& engine, engine::Template MenuManagerScript::*slot,
                              engine::TemplateName name) {
    if (const MenuManagerScript* menus = MenuManagerScript::instance.get(); menus && menus->*slot)
        return menus->*slot;
    return engine.templates().find(name.name);
}

}  // namespace starmane
