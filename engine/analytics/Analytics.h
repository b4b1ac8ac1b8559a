#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The values of one engine analytics event, by key. Every value travels as text.
using AnalyticsValues = std::map<std::string, std::string, std::less<>>;

// The engine analytics service: custom events that carry a dictionary of values.
class EngineAnalytics {
  public:
    virtual ~EngineAnalytics() = default;
    virtual void customEvent(std::string_view name, const AnalyticsValues& values) = 0;
};

struct AnalyticsParameter {
    std::string name;
    std::string value;

    bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The app analytics service: events with named parameters, kept in the order given. A backend
// may throw, so callers guard every call.
class AppAnalytics {
  public:
    virtual ~AppAnalytics() = default;
    virtual void logEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

// What the running build says about itself; analytics reports its version name.
struct ApplicationInfo {
    std::string versionName;
};

}  // namespace engine
