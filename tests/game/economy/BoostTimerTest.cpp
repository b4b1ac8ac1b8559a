/*
 * Checks the main menu's boost button against the store: the boosts held, when the last one was
 * taken, the energy and the unlimited flag. Each test writes the store first and builds the menu
 * afterwards, so the BoostTimer it reads starts from those values. The wait lasts a day and is
 * measured from the stored date, so tests either write a date in the past or move the calendar on.
 * Taking a boost is judged by what it leaves: a fresh date in the store and one recorded reminder.
 */
#include "engine/core/DateText.h"
#include "engine/notifications/LocalNotifications.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/BoostTimer.h"
#include "game/menus/MainMenu.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <chrono>
#include <memory>
#include <regex>
#include <string>

namespace starmane::testing {
namespace {

using namespace std::chrono_literals;

class BoostTimerTest : public GameScenesTest {
  protected:
    BoostTimerTest() {
        store().setInt("My_FirstTime", 1);
        store().setInt("IsHealth_FirstTime", 1);
        notifications_ =
            std::make_shared<engine::RecordingNotificationService>(engine().wallClock());
        // Shared with the engine, so the fixture can read the history of what the game sent.
        engine().services().provide<engine::NotificationService>(notifications_);
        // An empty scene to go to, with no components of its own that could touch the store.
        engine().scenes().registerScene("Blank", 90, [](engine::Scene&) {});
    }

    // No menu left over whose timer could write the store the next case sets up.
    void leaveMenu() {
        engine().scenes().loadScene("Blank");
        step(2);
    }

    int boostReminders() const {
        int count = 0;
        for (const auto& sent : notifications_->history()) {
            // Matched by its exact text, so other notifications the menu may send are not counted.
            count += sent.notification.text == "Claim the Boost now !!!" ? 1 : 0;
        }
        return count;
    }

    // The last boost was taken `ago` before now.
    void boostTaken(std::chrono::seconds ago) {
        // Counted back from the engine's own clock and written in the invariant format, which the
        // tests also use to read the date back.
        store().setString("Stable_PlayDate",
                          engine::formatInvariantDate(engine().wallClock().now() - ago));
    }
    void energy(int count, int bits) {
        store().setInt("Unicon_Health", count);
        store().setInt("Unicon_Health_Bits", bits);
    }

    // The menu as built anew with what the store holds now.
    BoostTimer& boostTimer() {
        // The timer belongs to the scene, so the returned reference is good only until another
        // scene is loaded.
        enterMenu();
        step();
        auto* timer = scene().findComponent<BoostTimer>();
        EXPECT_NE(timer, nullptr);
        return *timer;
    }

    std::shared_ptr<engine::RecordingNotificationService> notifications_;
};

// Looks at the object's own switch and not at its parents; an empty handle counts as hidden.
bool shown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->activeSelf();
}

TEST_F(BoostTimerTest, TheButtonFollowsTheBoostsTheDayAndTheEnergy) {
    const std::regex countdown("[0-9]+:[0-9]+:[0-9]+");
    // With 2 boosts the button works without a wait; with fewer it needs the day to have passed,
    // and unlimited energy turns it off in either case. The video is offered at exactly 1 boost
    // unless energy is unlimited, and the bubble shows whenever the video doesn't. The tutorial
    // needs low energy and something to take, a boost or a video, so 0 boosts before the day is
    // over shows none.
    const struct {
        int boosts;
        bool dayPassed;
        bool unlimited;
        bool lowEnergy;
        bool interactable;
        const char* remaining;  // "" for a countdown
        const char* left;       // RewardRemaining
        bool video;
        bool bubble;
        bool tutorial;
        int boostsAfter;
    } cases[] = {
        {2, false, false, false, true, "BOOST", "1", false, true, false, 2},
        {2, false, false, true, true, "BOOST", "1", false, true, true, 2},
        {1, false, false, false, false, "", "0", true, false, false, 1},
        {1, false, false, true, false, "", "0", true, false, true, 1},
        {1, true, false, false, true, "BOOST", "0", true, false, false, 1},
        {0, false, false, false, false, "", "0", false, true, false, 0},
        {0, false, false, true, false, "", "0", false, true, false, 0},
        {0, true, false, true, true, "BOOST", "1", false, true, true, 0},
        {-1, true, false, false, true, "BOOST", "1", false, true, false, 0},
        {-1, false, false, false, false, "", "0", false, true, false, -1},
        {2, true, true, false, false, "BOOST", "", false, true, false, 2},
        {1, false, true, false, false, "", "0", false, true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.boosts << " boosts, day passed " << c.dayPassed << ", unlimited "
                     << c.unlimited << ", low " << c.lowEnergy);
        // The old menu has to go before the store is written, or its timer could change this row's
        // values.
        leaveMenu();
        store().setInt("Number_of_Boosts", c.boosts);
        store().setInt("UniCorn_utimateHealte", c.unlimited ? 1 : 0);
        energy(c.lowEnergy ? 0 : 3, c.lowEnergy ? 2 : 5);
        // 25 h and 1 h lie on either side of the 24 h wait, far enough that the time spent on
        // steps can't tip a row over.
        boostTaken(c.dayPassed ? 25h : 1h);
        BoostTimer& timer = boostTimer();
        EXPECT_EQ(timer.dailySpinButton->interactable, c.interactable);
        const std::string text = timer.remainingTime->text;
        // Tests the first character: "" is false and stands for a countdown, whose digits depend
        // on the moment of reading and so are matched by pattern.
        if (*c.remaining) {
            EXPECT_EQ(text, c.remaining);
            EXPECT_EQ(timer.IconBOOST_TIMER->sprite, timer.Boost.sprite);
        } else {
            EXPECT_TRUE(std::regex_match(text, countdown)) << text;
            EXPECT_EQ(timer.IconBOOST_TIMER->sprite, timer.Timer.sprite);
        }
        EXPECT_EQ(timer.RewardRemaining->text, c.left);
        EXPECT_EQ(shown(timer.WatchadButton), c.video);
        EXPECT_EQ(shown(timer.RemaingBoosts), c.bubble);
        EXPECT_EQ(shown(timer.Tutorial), c.tutorial);
        // Equal to the starting count in each row, -1 included: building the menu neither spends a
        // boost nor refills them.
        EXPECT_EQ(store().getInt("Number_of_Boosts"), c.boostsAfter);
    }
}

TEST_F(BoostTimerTest, TakingTheBoostRestartsTheWaitAndLeavesAReminder) {
    store().setInt("Number_of_Boosts", 1);
    energy(3, 5);
    boostTaken(25h);
    BoostTimer& timer = boostTimer();
    ASSERT_TRUE(timer.dailySpinButton->interactable);
    // Goes through the button on screen, so the button's wiring is tested along with the timer.
    tap("MainMenu(Clone)/Menu/BoostButton");
    const auto taken = engine::parseInvariantDate(store().getString("Stable_PlayDate"));
    ASSERT_TRUE(taken);
    // The stored date was 25 h old, so an age under 2 s can only come from the tap.
    EXPECT_LT(engine().wallClock().now() - *taken, 2s);
    EXPECT_EQ(boostReminders(), 1);
    EXPECT_EQ(activeScene(), "MainMenu") << "the stable loads behind the loading screen";
}

// A video's boost goes straight to the stable, and the wait starts again there too.
TEST_F(BoostTimerTest, AVideosBoostRestartsTheWait) {
    store().setInt("Number_of_Boosts", 1);
    energy(3, 5);
    // With 1 boost and 5 h gone the button itself is still waiting; the video is the way that is
    // open.
    boostTaken(5h);
    // Called for the menu it builds, since MainMenu::Instance is used next.
    boostTimer();
    MainMenu::Instance.get()->BoostVideoWatched.raise();
    // Read without a step, so the date has to be written while the event is being raised.
    const auto taken = engine::parseInvariantDate(store().getString("Stable_PlayDate"));
    ASSERT_TRUE(taken);
    EXPECT_LT(engine().wallClock().now() - *taken, 2s);
    EXPECT_EQ(boostReminders(), 1);
}

// A day after the boost was taken, a launch with the calendar a day on finds it ready.
TEST_F(BoostTimerTest, ADayLaterTheBoostIsReadyAgain) {
    store().setInt("Number_of_Boosts", 0);
    energy(3, 5);
    boostTaken(0s);
    BoostTimer& waiting = boostTimer();
    EXPECT_FALSE(waiting.dailySpinButton->interactable);
    // A full day, with no zero padding: minutes and seconds are a single 0 each.
    EXPECT_EQ(waiting.remainingTime->text, "24:0:0");
    // The same timer has to notice the moved calendar on its next step; no menu is rebuilt and the
    // stored date stays as it was.
    calendar().skip(24h);
    step();
    EXPECT_TRUE(waiting.dailySpinButton->interactable);
    EXPECT_EQ(waiting.remainingTime->text, "BOOST");
}

}  // namespace
}  // namespace starmane::testing
