#pragma once

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace starmane::content {

// Loads the game's data files and registers every scene and object template with the engine.
// Returns an error naming the broken file when the data cannot be used; the game must not
// start half-configured.
std::optional<std::string> registerContent(engine::Engine& engine);

}  // namespace starmane::content
