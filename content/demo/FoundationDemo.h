#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// "Demo": a small scene that exercises the runtime end to end (components, a sequence,
// keyboard input, the store) until the game's own scenes take over.
void registerFoundationDemo(engine::Engine& engine);

}  // namespace starmane::content
