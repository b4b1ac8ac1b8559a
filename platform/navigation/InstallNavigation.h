#pragma once

#include <filesystem>
#include <optional>

namespace engine {
class Engine;
class Navigation;
}  // namespace engine

namespace platform {

// Provides the Navigation service over Recast and Detour and lets the engine drive it, saving
// baked meshes in `cacheFolder` when given. Idempotent: a second call returns the installed one.
engine::Navigation& installNavigation(engine::Engine& engine,
                                      std::optional<std::filesystem::path> cacheFolder = {});

}  // namespace platform
