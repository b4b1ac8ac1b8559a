/*
 * Supplies the analytics tests with an engine whose two services record events in memory, so a
 * test can compare what each one received. The constructor installs both recorders and a fixed
 * version before any manager exists; addManager then creates the manager under test. The PrintTo
 * overloads let gtest show recorded events by content when a comparison fails.
 */
#pragma once

#include "engine/analytics/RecordingAnalytics.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "tests/support/StoreTest.h"

#include <ostream>
#include <vector>

namespace engine {
// Readable failure messages.
inline void PrintTo(const AnalyticsParameter& parameter, std::ostream* out) {
    *out << parameter.name << "=" << parameter.value;
}
inline void PrintTo(const RecordedAppEvent& event, std::ostream* out) {
    *out << event.name << " {";
    for (const auto& parameter : event.parameters)
        *out << " " << parameter.name << "=" << parameter.value;
    *out << " }";
}
inline void PrintTo(const RecordedEngineEvent& event, std::ostream* out) {
    *out << event.name << " {";
    for (const auto& [key, value] : event.values) *out << " " << key << "=" << value;
    *out << " }";
}
}  // namespace engine

namespace starmane::testing {

// Shows up in expected events in two forms: as the parameter key of version-keyed events, and as
// V_1.2.3 in the game version event.
inline constexpr const char* kVersion = "1.2.3";

// A headless engine whose analytics services record what they receive, running one
// OrvoAnalysisManager.
class AnalyticsTest : public StoreTest {
  protected:
    AnalyticsTest() {
        auto& services = engine().services();
        appSink = &services.emplace<engine::AppAnalytics, engine::RecordingAppAnalytics>();
        engineSink = &services.emplace<engine::EngineAnalytics, engine::RecordingEngineAnalytics>();
        services.emplace<engine::ApplicationInfo, engine::ApplicationInfo>(
            engine::ApplicationInfo{kVersion});
    }

    OrvoAnalysisManager& addManager(AnalyticsType type = AnalyticsType::ENGINE) {
        auto& manager = scene().createObject("Analytics").addComponent<OrvoAnalysisManager>();
        manager.analyticsType = type;
        return manager;
    }

    const std::vector<engine::RecordedAppEvent>& appEvents() const { return appSink->events(); }
    const std::vector<engine::RecordedEngineEvent>& engineEvents() const {
        return engineSink->events();
    }
    // Empties both recorders, so that the next check sees only events sent after this point.
    void clearSinks() {
        appSink->clear();
        engineSink->clear();
    }

    // Point at the recorders held by the service registry; they must not be used once a test has
    // removed those services.
    engine::RecordingAppAnalytics* appSink = nullptr;
    engine::RecordingEngineAnalytics* engineSink = nullptr;
};

}  // namespace starmane::testing
