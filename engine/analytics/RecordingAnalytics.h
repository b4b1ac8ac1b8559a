#pragma once

#include "engine/analytics/Analytics.h"

#include <string>
#include <vector>

namespace engine {

struct RecordedEngineEvent {
    std::string name;
    AnalyticsValues values;

    bool operator==(const RecordedEngineEvent&) const = default;
};

struct RecordedAppEvent {
    std::string name;
    AnalyticsParameters parameters;

    bool operator==(const RecordedAppEvent&) const = default;
};

// Keeps every event it receives, for tests. failWith() makes it behave like a broken backend.
class RecordingEngineAnalytics final : public EngineAnalytics {
  public:
    void customEvent(std::string_view name, const AnalyticsValues& values) override;

    const std::vector<RecordedEngineEvent>& events() const { return events_; }
    void clear() { events_.clear(); }
    // Every later call throws with this message; an empty message ends the failure.
    void failWith(std::string message) { failure_ = std::move(message); }

  private:
    std::vector<RecordedEngineEvent> events_;
    std::string failure_;
};

class RecordingAppAnalytics final : public AppAnalytics {
  public:
    void logEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    const std::vector<RecordedAppEvent>& events() const { return events_; }
    void clear() { events_.clear(); }
    void failWith(std::string message) { failure_ = std::move(message); }

  private:
    std::vector<RecordedAppEvent> events_;
    std::string failure_;
};

}  // namespace engine
