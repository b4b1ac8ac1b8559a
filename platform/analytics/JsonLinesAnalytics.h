#pragma once

#include "engine/analytics/Analytics.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {
class WallClock;
}

namespace platform {

// Appends one JSON object per line to a file: {"time", "service", "event", "parameters"}.
// Opens the file at the first write and again after a failure; a write that fails is logged
// (once until writing works again) and lost, never thrown.
class JsonLinesFile {
  public:
    JsonLinesFile(std::filesystem::path path, std::string service, const engine::WallClock& clock);

    // The parameters become one JSON object, in the order given.
    void append(std::string_view event, const engine::AnalyticsParameters& parameters);
    const std::filesystem::path& path() const { return path_; }

  private:
    bool write(const std::string& line);

    std::filesystem::path path_;
    std::string service_;
    const engine::WallClock& clock_;
    std::mutex mutex_;
    std::ofstream out_;
    bool failing_ = false;
};

class JsonLinesEngineAnalytics final : public engine::EngineAnalytics {
  public:
    JsonLinesEngineAnalytics(std::filesystem::path path, const engine::WallClock& clock);
    void customEvent(std::string_view name, const engine::AnalyticsValues& values) override;

  private:
    JsonLinesFile file_;
};

class JsonLinesAppAnalytics final : public engine::AppAnalytics {
  public:
    JsonLinesAppAnalytics(std::filesystem::path path, const engine::WallClock& clock);
    void logEvent(std::string_view name, const engine::AnalyticsParameters& parameters) override;

  private:
    JsonLinesFile file_;
};

}  // namespace platform
