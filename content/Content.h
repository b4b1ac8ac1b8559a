#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// Registers every scene and object template of the game with the engine.
void registerContent(engine::Engine& engine);

}  // namespace starmane::content
