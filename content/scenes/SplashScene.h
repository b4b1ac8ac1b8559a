#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace starmane::content {

// The launch splash's per-build settings (content/scenes/splash.json): whether this build
// asks for tracking permission with the pre-prompt panel, and how long the splash stays.
struct SplashConfig {
    bool showTrackingPrompt = false;
    int loadingTime = 2;
};

using SplashConfigOrError = std::variant<SplashConfig, std::string>;
SplashConfigOrError loadSplashConfig(const std::filesystem::path& file);
// The shipped file's settings; a broken file is logged and the defaults (no panel) are used.
SplashConfig shippedSplashConfig();

// The launch look, shared by the launch scenes: the game's logo on its background, on a canvas
// of its own (returned).
engine::SceneObject& buildLaunchCard(engine::Scene& scene);

// The splash's screen: the logo, the pre-prompt panel (hidden until the manager shows it) and
// the manager that hands over to the next launch scene.
void buildTrackingSplash(engine::Scene& scene, const SplashConfig& config);

}  // namespace starmane::content
