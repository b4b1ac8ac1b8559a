/*
 * Schedules notifications on a RecordingNotificationService and moves its clock to see which ones
 * are still pending. The clock is the scene engine's, so stepSeconds makes notifications fall due
 * without real waiting. Falling due, cancelPending and initialize(true) each empty entries out of
 * the pending list, while the history keeps those that fell due.
 */
#include "engine/notifications/LocalNotifications.h"

#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace starmane::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

engine::LocalNotification message(std::string title, std::chrono::seconds delay) {
    return {std::move(title), "text", delay, {}, {}, "data"};
}

std::vector<std::string> titles(const std::vector<engine::PendingNotification>& pending) {
    std::vector<std::string> all;
    all.reserve(pending.size());
    for (const auto& entry : pending) all.push_back(entry.notification.title);
    return all;
}

class LocalNotificationsTest : public SceneTest {
  protected:
    engine::RecordingNotificationService service{engine().wallClock()};
};

TEST_F(LocalNotificationsTest, PendingAreListedSoonestFirstWithTheirDueTimes) {
    // Scheduled in the opposite order to their due times, so a list in insertion order would fail.
    service.schedule(message("later", 24h));
    service.schedule(message("sooner", 30s));
    const auto pending = service.pending();
    EXPECT_THAT(titles(pending), ElementsAre("sooner", "later"));
    EXPECT_EQ(pending[0].due, startDate() + 30s);
    EXPECT_EQ(pending[1].due, startDate() + 24h);
    EXPECT_NE(pending[0].id, pending[1].id);
}

TEST_F(LocalNotificationsTest, ANotificationWhoseTimeCameIsNoLongerPending) {
    service.schedule(message("soon", 1s));
    service.schedule(message("later", 2s));
    // 1.5 seconds lies between the two delays of 1 and 2 seconds. The next step brings the total
    // to 2.5, past both.
    stepSeconds(1.5);
    EXPECT_THAT(titles(service.pending()), ElementsAre("later"));
    stepSeconds(1.0);
    EXPECT_THAT(service.pending(), IsEmpty());
    EXPECT_EQ(service.history().size(), 2u);
}

TEST_F(LocalNotificationsTest, OnlyACancellingStartOrACancelRemovesPending) {
    service.schedule(message("a", 1h));
    // The flag decides whether starting up cancels what is pending: false keeps "a", true removes
    // it.
    service.initialize(false);
    EXPECT_THAT(titles(service.pending()), ElementsAre("a"));
    service.initialize(true);
    EXPECT_THAT(service.pending(), IsEmpty());
    service.schedule(message("b", 1h));
    service.cancelPending();
    EXPECT_THAT(service.pending(), IsEmpty());
    EXPECT_THAT(service.initializations(), ElementsAre(false, true));
}

}  // namespace
}  // namespace starmane::testing
