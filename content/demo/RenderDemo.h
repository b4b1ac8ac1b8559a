#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// "RenderDemo" (build index 52): the unicorn on a hilly meadow with trees, rocks, a fence and
// a pond, sparkles from its horn, a glowing path line, and a button that plays a sound.
void registerRenderDemo(engine::Engine& engine);

}  // namespace starmane::content
