#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// Registers every activity kind of the game, with the templates each owns. Again is harmless.
void registerActivityKinds(engine::Engine& engine);

}  // namespace starmane::content
