/*
 * Follows local reminders from the events that schedule them to the ones left pending. A recording
 * service stands in for the device: the tests trigger focus changes, claims or a shutdown, then
 * read its pending list, its history or its initializations. Losing focus schedules a come-back
 * message after 12 hours, claims schedule one after 24 hours, and gaining focus clears what is
 * pending. Focus is handled by a placed component, whereas the claim senders are static and work
 * without one.
 */
#include "game/state/GreatNotifactions.h"

#include "content/ui/EnergyWidget.h"

#include "engine/notifications/LocalNotifications.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace starmane::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

const std::string kBrinnyComeBack = "Lets have some fun in the game !\n Play now";
const std::string kWowComeBack = "New unicorn items are now available, grab them !";

class GreatNotifactionsTest : public SceneTest {
  protected:
    // The service is registered here, before a test can place the component, because the component
    // already initializes the service and cancels old reminders when it is added.
    GreatNotifactionsTest() {
        service_ = std::make_shared<engine::RecordingNotificationService>(engine().wallClock());
        engine().services().provide<engine::NotificationService>(service_);
    }

    GreatNotifactions& placeReminders() {
        return scene().createObject("GreatNotifactions").addComponent<GreatNotifactions>();
    }

    // Reduces the pending entries to their delays, in the order the service lists them, so that a
    // whole outcome can be compared in one go.
    std::vector<std::chrono::seconds> pendingDelays() const {
        std::vector<std::chrono::seconds> delays;
        for (const auto& entry : service_->pending()) delays.push_back(entry.notification.delay);
        return delays;
    }

    engine::RecordingNotificationService& service() { return *service_; }

  private:
    std::shared_ptr<engine::RecordingNotificationService> service_;
};

// One component serves all rows, so each sequence also shows that nothing carries over from the
// one before.
TEST_F(GreatNotifactionsTest, FocusAndClaimSequencesLeaveTheExpectedReminders) {
    // As the device reports them, L: the app loses focus, G: it gains focus; B: boost claimed,
    // R: daily gift collected, D: calendar reward claimed.
    struct Case {
        const char* steps;
        std::vector<std::chrono::seconds> pending;  // soonest first
    };
    // Gaining focus clears claims as well as come-back messages, so BG ends empty while GB keeps
    // its 24 hours. In LGL the first message is cancelled and the second stays, leaving one. LL
    // leaves two, because losing focus twice in a row does not merge the messages.
    const Case cases[] = {
        {"", {}},           {"L", {12h}}, {"LL", {12h, 12h}},       {"LLG", {}}, {"LGL", {12h}},
        {"BL", {12h, 24h}}, {"BG", {}},   {"BRD", {24h, 24h, 24h}}, {"LBG", {}}, {"GB", {24h}},
    };
    GreatNotifactions& reminders = placeReminders();
    for (const auto& c : cases) {
        // Clears only the pending list, so reminders from the previous row cannot be counted in
        // this one.
        service().cancelPending();
        for (const char* step = c.steps; *step; ++step) {
            switch (*step) {
                case 'L':
                    reminders.focusChanged(false);
                    break;
                case 'G':
                    reminders.focusChanged(true);
                    break;
                case 'B':
                    GreatNotifactions::SendClaimBoostNotication();
                    break;
                case 'R':
                    GreatNotifactions::SendClaimRewardNotication();
                    break;
                case 'D':
                    GreatNotifactions::SendDailyRewardNotication();
                    break;
            }
        }
        EXPECT_THAT(pendingDelays(), ElementsAreArray(c.pending)) << c.steps;
    }
}

// No component is placed here: the three senders are static and need only the service. The
// trailing space in the daily text is part of the expected value.
TEST_F(GreatNotifactionsTest, TextsAreTheGamesOwn) {
    struct Case {
        void (*send)();
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {GreatNotifactions::SendClaimBoostNotication, "Brinny", "Claim the Boost now !!!"},
        {GreatNotifactions::SendClaimRewardNotication, "Lets Spin the wheel",
         "Ready for Spin Reward !!!"},
        {GreatNotifactions::SendDailyRewardNotication, "Daily Rewards",
         "Your Daily Reward is ready, Collect Now !!! "},
    };
    for (const auto& c : cases) {
        c.send();
        const auto& sent = service().history().back().notification;
        EXPECT_EQ(sent.title, c.title);
        EXPECT_EQ(sent.text, c.text);
        EXPECT_EQ(sent.delay, 24h) << c.title;
        EXPECT_EQ(sent.smallIcon, "");
        EXPECT_EQ(sent.largeIcon, "");
        // Only the presence of data is checked, so its content may change without touching this
        // test.
        EXPECT_FALSE(sent.data.empty());
    }
}

// The message is picked anew at each loss of focus, and its title and text must come from the same
// pair.
TEST_F(GreatNotifactionsTest, LeavingPicksEitherComeBackMessageWithItsOwnTitle) {
    placeReminders();
    std::set<std::string> titles;
    // Both titles have to turn up for the final check to pass. With an even random pick, 32 rounds
    // would show just one of them about once in two billion runs.
    for (int i = 0; i < 32; ++i) {
        engine().setFocus(false);
        engine().setFocus(true);
        // Gaining focus has already cancelled the message, so it is read from the history, which
        // keeps cancelled entries.
        const auto& sent = service().history().back().notification;
        EXPECT_EQ(sent.text, sent.title == "Brinny" ? kBrinnyComeBack : kWowComeBack);
        EXPECT_EQ(sent.delay, 12h);
        titles.insert(sent.title);
    }
    EXPECT_EQ(titles, (std::set<std::string>{"Brinny", "WOW!!!"}));
}

// Before a component exists, a claim reminder survives both focus changes, since nobody reacts to
// them. Placing the component then initializes the service with true and removes the reminder,
// without a step in between.
TEST_F(GreatNotifactionsTest, StartingCancelsWhatWasPendingAndWithoutAnInstanceFocusDoesNothing) {
    GreatNotifactions::SendClaimBoostNotication();
    engine().setFocus(false);
    engine().setFocus(true);
    EXPECT_THAT(pendingDelays(), ElementsAreArray({24h}));
    EXPECT_THAT(service().initializations(), IsEmpty());

    placeReminders();
    EXPECT_THAT(service().initializations(), ElementsAreArray({true}));
    EXPECT_THAT(service().pending(), IsEmpty());
}

TEST_F(GreatNotifactionsTest, QuittingLeavesAComeBackMessageUnlessThePlayerHadAlreadyLeft) {
    placeReminders();
    engine().shutdown();
    // The list can still be read after the shutdown because the fixture holds its own shared
    // pointer to the service.
    EXPECT_THAT(pendingDelays(), ElementsAreArray({12h}));
}

// Losing focus has already left the 12-hour message, so quitting must not add another. This
// differs from losing focus twice, which does add one.
TEST_F(GreatNotifactionsTest, QuittingAfterLosingFocusAddsNoSecondMessage) {
    placeReminders();
    engine().setFocus(false);
    engine().shutdown();
    EXPECT_THAT(pendingDelays(), ElementsAreArray({12h}));
}

// The parts are summed before the sign is tested, so single negative parts are allowed. For {-1,
// 59, 61} the sum is -3600 + 3540 + 61 = 1 second, which is scheduled; a sum of 0 is not.
TEST_F(GreatNotifactionsTest, StartupReminderNeedsAPositiveTotalDelay) {
    struct Case {
        NotificationTimer timer;
        std::optional<std::chrono::seconds> scheduled;
    };
    const Case cases[] = {
        {{0, 0, 0}, std::nullopt},
        {{0, 0, 30}, 30s},
        {{2, 0, 0}, 2h},
        {{0, -1, 0}, std::nullopt},
        {{1, -70, 0}, std::nullopt},  // every part but one is not
                                      // positive: -10 min in all
        {{0, 1, -30}, 30s},
        {{-1, 59, 61}, 1s},
        {{-5, -5, -5}, std::nullopt},
    };
    for (const auto& c : cases) {
        service().cancelPending();
        GreatNotifactions::InitializeService(true);
        GreatNotifactions::SendStartupReminder(c.timer);
        const auto pending = service().pending();
        const std::string label = std::to_string(c.timer.hr) + ":" + std::to_string(c.timer.min) +
                                  ":" + std::to_string(c.timer.sec);
        if (!c.scheduled) {
            EXPECT_THAT(pending, IsEmpty()) << label;
            continue;
        }
        // Must stop the test on a wrong size, because the lines below index the first entry.
        ASSERT_THAT(pending, SizeIs(1)) << label;
        EXPECT_EQ(pending[0].notification.delay, *c.scheduled) << label;
        EXPECT_EQ(pending[0].notification.title, "Brinny");
        EXPECT_EQ(pending[0].notification.text, "Brinny is charged up for fun activities");
    }
}

// The scene's setup function is empty, so the reminders cannot come from the scene. They come from
// the registration, which returns nullopt on success, and they must be initialized exactly once.
TEST_F(GreatNotifactionsTest, TheGamesRemindersServeEveryScene) {
    ASSERT_EQ(content::registerEnergyAndReminders(engine()), std::nullopt);
    engine().scenes().registerScene("MainMenu", 1, [](engine::Scene&) {});
    engine().scenes().loadScene("MainMenu");
    step();
    EXPECT_THAT(service().initializations(), ElementsAreArray({true}));
    engine().setFocus(false);
    EXPECT_THAT(pendingDelays(), ElementsAreArray({12h}));
}

// Skips the service registration that the other fixture does, so that lookups find none.
class GreatNotifactionsWithoutService : public SceneTest {};

TEST_F(GreatNotifactionsWithoutService, EveryCallIsSkipped) {
    scene().createObject("GreatNotifactions").addComponent<GreatNotifactions>();
    engine().setFocus(false);
    GreatNotifactions::SendClaimBoostNotication();
    GreatNotifactions::InitializeService(true);
    // The delay of 30 seconds is valid by itself, so false here comes from the absent service.
    EXPECT_FALSE(sendLocalNotification("t", "x", {0, 0, 30}, ""));
}

}  // namespace
}  // namespace starmane::testing
