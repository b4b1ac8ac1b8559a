#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// "SimulationDemo" (build index 50): the unicorn walks and jumps on a wooded hill terrain
// (WASD or arrows and space, or the Move axis and Jump action), a foal follows it over the
// navmesh (its path drawn as a guide line), a fountain sprays particles that report where they
// land, and a timeline cuts between a follow camera and an overview shot.
void registerSimulationDemo(engine::Engine& engine);

}  // namespace starmane::content
