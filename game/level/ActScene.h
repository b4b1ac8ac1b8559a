#pragma once

namespace starmane {

class HUDScript;

// Small reaches into the running act that cut scenes and triggers share.

// The act's HUD, or null when the scene has none.
HUDScript* hubHud();
// Shows or hides every act control of the HUD at once.
void showActControls(bool shown);
// Shows or hides the unicorn and the act's follow camera while a cut scene plays.
void showActWorld(bool shown);
// Shows or hides the whole HUD (its header too) while a cut scene plays.
void showActHud(bool shown);

}  // namespace starmane
