#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// How much work the "Stress" scene makes: components that move their object every frame, and
// rigid spheres dropped onto a ground plane.
struct StressLoad {
    int components = 0;
    int bodies = 0;
};

// "Stress": a measuring scene, not reachable from the game's menus.
void registerStressScene(engine::Engine& engine, StressLoad load);

}  // namespace starmane::content
