#pragma once

namespace engine {
class Engine;
class Physics;
}  // namespace engine

namespace platform {

// Provides the Physics service over Bullet and lets the engine step it. Idempotent: a second
// call returns the installed one.
engine::Physics& installPhysics(engine::Engine& engine);

}  // namespace platform
