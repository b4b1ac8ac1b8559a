/*
 * Stores analytics events in arrival order, or throws the message set by failWith().
 */
#include "engine/analytics/RecordingAnalytics.h"

#include <stdexcept>

namespace engine {

void RecordingEngineAnalytics::customEvent(std::string_view name, const AnalyticsValues& values) {
    // Throws before storing, so a failed event never shows up in events().
    if (!failure_.empty()) throw std::runtime_error(failure_);
    events_.push_back({std::string(name), values});
}

void RecordingAppAnalytics::logEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (!failure_.empty()) throw std::runtime_error(failure_);
    events_.push_back({std::string(name), parameters});
}

}  // namespace engine
