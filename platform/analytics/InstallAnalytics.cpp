/*
 * Registers both analytics writers and the version name with the engine's services, so code that
 * reports events can look them up by interface.
 */
#include "platform/analytics/InstallAnalytics.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "platform/analytics/JsonLinesAnalytics.h"

namespace platform {

void installAnalytics(engine::Engine& engine, const std::filesystem::path& dataDir,
                      std::string versionName) {
    auto& services = engine.services();
    // The writer keeps a reference to the wall clock, not a copy, so the clock must outlive it.
    services.emplace<engine::EngineAnalytics, JsonLinesEngineAnalytics>(
        dataDir / "analytics-engine.jsonl", engine.wallClock());
    services.emplace<engine::AppAnalytics, JsonLinesAppAnalytics>(dataDir / "analytics-app.jsonl",
                                                                  engine.wallClock());
    services.emplace<engine::ApplicationInfo, engine::ApplicationInfo>(
        engine::ApplicationInfo{std::move(versionName)});
}

}  // namespace platform
