#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace platform {

// Provides both analytics services, each appending JSON lines to its own file in `dataDir`
// ("analytics-engine.jsonl", "analytics-app.jsonl"), and the application's version name that
// the events report. Nothing is sent anywhere.
void installAnalytics(engine::Engine& engine, const std::filesystem::path& dataDir,
                      std::string versionName);

}  // namespace platform
