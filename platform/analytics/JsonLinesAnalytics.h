#pragma once

#include "engine/analytics/Analytics.h"

#include <cstdint>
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

// How big a file of lines grows before it is moved aside, and how many such are kept.
struct JsonLinesRotation {
    std::uintmax_t fileBytes = 1024 * 1024;
    int oldFilesKept = 3;
};

// Appends one JSON object per line to a file: {"time", "service", "event", "parameters"}.
// Opens the file at the first write and again after a failure; a write that fails is logged
// (once until writing works again) and lost, never thrown. A full file moves to
// "<name>.1.<ext>", the older ones one number up, and the oldest past `oldFilesKept` goes.
class JsonLinesFile {
  public:
    using Rotation = JsonLinesRotation;

    JsonLinesFile(std::filesystem::path path, std::string service, const engine::WallClock& clock,
                  Rotation rotation = {});

    // The parameters become one JSON object, in the order given.
    void append(std::string_view event, const engine::AnalyticsParameters& parameters);
    const std::filesystem::path& path() const { return path_; }

  private:
    bool write(const std::string& line);
    bool open();
    void rotate();

    std::filesystem::path path_;
    std::string service_;
    const engine::WallClock& clock_;
    Rotation rotation_;
    std::mutex mutex_;
    std::ofstream out_;
    std::uintmax_t size_ = 0;  // of the open file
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
