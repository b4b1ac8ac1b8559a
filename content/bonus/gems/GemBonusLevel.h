#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// Registers "GemBonusLevel", the gem bonus level's content: a walled garden of paths, hills, a
// brook with bridges and trampolines, with gems in lines and rings that reward a route; its
// countdown over the HUD, its end panel and the level's manager.
void registerGemBonusLevel(engine::Engine& engine);

}  // namespace starmane::content
