#pragma once

#include "engine/core/Template.h"

#include <string_view>

namespace engine {
class SceneObject;
}

namespace starmane::content {

// The act's HUD: controls, health, objective bar, act numbers, gems, hints, minimap, waypoint
// and frame rate. The hub creates it as its ControlsHUD; the menu manager's HUD_Main is the
// same template.
inline constexpr std::string_view kHudMain = "HUD_Main";

engine::Template hudMainTemplate();

// Builds the HUD under `root` (which becomes its canvas) and wires its buttons.
void buildHudMain(engine::SceneObject& root);

}  // namespace starmane::content
