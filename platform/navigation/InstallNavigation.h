#pragma once

namespace engine {
class Engine;
class Navigation;
}  // namespace engine

namespace platform {

// Provides the Navigation service over Recast and Detour and lets the engine drive it.
// Idempotent: a second call returns the installed one.
engine::Navigation& installNavigation(engine::Engine& engine);

}  // namespace platform
