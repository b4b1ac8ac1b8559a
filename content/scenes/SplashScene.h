#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace engine {
class Scene;
}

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

// The splash's screen: the logo, the pre-prompt panel (hidden until the manager shows it) and
// the manager that hands over to the next launch scene.
void buildTrackingSplash(engine::Scene& scene, const SplashConfig& config);

}  // namespace starmane::content
