/*
 * Checks that the recording analytics services keep the events they are given and that a simulated
 * failure throws without recording. The app and engine services are separate objects with their
 * own events and failures, so both are exercised side by side.
 */
#include "engine/analytics/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::AnalyticsParameters;
using engine::RecordedAppEvent;
using engine::RecordedEngineEvent;

TEST(RecordingAnalyticsTest, KeepsEventsInOrderAndParametersAsGiven) {
    engine::RecordingAppAnalytics app;
    // B is logged before A, so a recorder that sorted events by name would fail the comparison.
    app.logEvent("B", {{"z", "1"}, {"a", "2"}});
    app.logEvent("A", {});
    EXPECT_EQ(app.events(), (std::vector<RecordedAppEvent>{{"B", {{"z", "1"}, {"a", "2"}}},
                                                           {"A", AnalyticsParameters{}}}));

    engine::RecordingEngineAnalytics engineService;
    engineService.customEvent("E", {{"k", "v"}});
    EXPECT_EQ(engineService.events(), (std::vector<RecordedEngineEvent>{{"E", {{"k", "v"}}}}));
}

TEST(RecordingAnalyticsTest, AFailingBackendThrowsAndRecordsNothingUntilItRecovers) {
    engine::RecordingAppAnalytics app;
    engine::RecordingEngineAnalytics engineService;
    app.failWith("app down");
    engineService.failWith("engine down");
    EXPECT_THROW(app.logEvent("A", {}), std::runtime_error);
    EXPECT_THROW(engineService.customEvent("E", {}), std::runtime_error);
    EXPECT_TRUE(app.events().empty());
    EXPECT_TRUE(engineService.events().empty());

    // Only the app service recovers here. One event, not two, shows that the call that threw
    // earlier isn't replayed.
    app.failWith("");
    app.logEvent("A", {});
    EXPECT_EQ(app.events().size(), 1u);
}

}  // namespace
