/*
 * Plays the main menu's daily gift from the button to the store, with a test calendar in place of
 * real days. The store carries the state between menus: "PlayDate" holds the last gift's time,
 * "S_PlayingDay" the index of the next gift and "Number_of_gifts" the claims left. The tests seed
 * these keys, open the menu through giftTimer(), then move the calendar and run a frame so that
 * the button and its label catch up. A gift is claimed by pressing the button or by raising the
 * menu's video event.
 */
#include "engine/core/DateText.h"
#include "engine/notifications/LocalNotifications.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/economy/ClaimRewardClicked.h"
#include "game/economy/DailyRewards.h"
#include "game/menus/MainMenu.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <chrono>
#include <memory>
#include <string>

namespace starmane::testing {
namespace {

using namespace std::chrono_literals;

class DailyGiftTest : public GameScenesTest {
  protected:
    DailyGiftTest() {
        store().setInt("IsHealth_FirstTime", 1);
        // The calendar, which opens over a launch's first menu, is done with.
        store().setInt("DailyRewards", 1);
        // The fixture keeps a shared handle of its own, so giftReminders() can still read the
        // history once the engine holds the service.
        notifications_ =
            std::make_shared<engine::RecordingNotificationService>(engine().wallClock());
        engine().services().provide<engine::NotificationService>(notifications_);
    }

    // A main menu that has had its first visit: no free claim left.
    void laterVisit() {
        // Call this before giftTimer(): otherwise the menu opens as a first visit and leaves
        // "Number_of_gifts" at 1.
        store().setInt("My_FirstTime", 1);
        store().setInt("Number_of_gifts", 0);
    }

    // Enters the menu anew on each call and runs one frame before looking the timer up. After a
    // second call the tests go on with the newer reference only.
    DailyRewards& giftTimer() {
        enterMenu();
        step();
        auto* timer = scene().findComponent<DailyRewards>();
        EXPECT_NE(timer, nullptr);
        return *timer;
    }
    // Like menu() below, this looks its object up on every call and needs an open menu.
    ClaimRewardClicked& giver() { return *scene().findComponent<ClaimRewardClicked>(); }
    MainMenu& menu() { return *MainMenu::Instance.get(); }

    // One frame that ends with the calendar just past `offset` after the start date (a frame
    // is a sixtieth of a second, a little over 16 666 microseconds).
    void frameAt(std::chrono::seconds offset) {
        // Starting early makes up for the time the frame adds: for 24h the clock is set to
        // 23:59:59.983334 after the start date, and the step carries it just over the day.
        calendar().setNow(startDate() + offset - std::chrono::microseconds(16'666));
        step();
    }

    void tapGift() { tap("MainMenu(Clone)/Menu/DailyGiftButton"); }

    int giftReminders() const {
        int count = 0;
        for (const auto& sent : notifications_->history()) {
            count += sent.notification.text == "Ready for Spin Reward !!!" ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<engine::RecordingNotificationService> notifications_;
};

TEST_F(DailyGiftTest, TheButtonWakesADayAfterTheLastGiftAndCountsDownTillThen) {
    laterVisit();
    DailyRewards& timer = giftTimer();
    // laterVisit() stores no "PlayDate", so there is no gift to wait out, and the button is awake
    // even with no free claim left.
    EXPECT_TRUE(timer.dailySpinButton->interactable) << "never collected";
    EXPECT_EQ(timer.remainingTime->text, "Gift Available");

    store().setString("PlayDate", engine::formatInvariantDate(startDate()));
    DailyRewards& waiting = giftTimer();
    // The label shows 24 hours less the time since the gift, so 23:59:59 leaves "0:0:1", and a
    // clock set back an hour leaves 25 hours. The rows share one menu, so the last one also shows
    // an awake button going back to sleep.
    const struct {
        std::chrono::seconds since;
        bool awake;
        const char* shows;
    } moments[] = {
        {0s, false, "24:0:0"},
        {1s, false, "23:59:59"},
        {23h + 59min + 59s, false, "0:0:1"},
        {24h, true, "Gift Available"},
        {30h, true, "Gift Available"},
        {-1h, false, "25:0:0"},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(std::to_string(moment.since.count()) + " s after the last gift");
        frameAt(moment.since);
        EXPECT_EQ(waiting.dailySpinButton->interactable, moment.awake);
        EXPECT_EQ(waiting.remainingTime->text, moment.shows);
    }
}

TEST_F(DailyGiftTest, TheFirstPressGrantsOnceAndStartsTheWait) {
    DailyRewards& timer = giftTimer();
    EXPECT_EQ(store().getInt("Number_of_gifts"), 1) << "the first visit's free claim";
    const int gems = GameConstants::getGems();
    tapGift();
    EXPECT_EQ(GameConstants::getGems(), gems + 20);
    EXPECT_EQ(store().getInt("S_PlayingDay"), 1);
    EXPECT_EQ(store().getInt("Number_of_gifts"), 0);
    // Checks only that the stored text reads as a date, not which moment it names.
    EXPECT_TRUE(engine::parseInvariantDate(store().getString("PlayDate")));
    EXPECT_FALSE(timer.dailySpinButton->interactable);
    EXPECT_EQ(giftReminders(), 1);
    EXPECT_TRUE(menu().WatchAdForGifts->object().activeSelf()) << "a video fetches the next";
    step();
    // tapPath reports whether the press landed, which lets a refused press be checked.
    EXPECT_FALSE(engine::ui::tapPath(scene(), "MainMenu(Clone)/Menu/DailyGiftButton"))
        << "asleep: the press does nothing";
    EXPECT_EQ(store().getInt("S_PlayingDay"), 1);
    EXPECT_EQ(GameConstants::getGems(), gems + 20);
}

TEST_F(DailyGiftTest, EachDayHandsOutTheNextGiftUntilTheSequenceIsOver) {
    laterVisit();
    DailyRewards& timer = giftTimer();
    const int gems = GameConstants::getGems();
    const int energy = UniversalHealthManger::GetHealthCount();
    // Gift 0 pays the 20 gems and gift 1 the energy; the other four leave the owned keys checked
    // after the loop.
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE("gift " + std::to_string(day));
        ASSERT_TRUE(timer.dailySpinButton->interactable);
        EXPECT_EQ(giver().RewardSprite->sprite,
                  giver().RewardSprites[static_cast<std::size_t>(day)].sprite);
        tapGift();
        EXPECT_EQ(store().getInt("S_PlayingDay"), day + 1);
        // The day has to pass and a frame has to run before the next round finds the button awake.
        // After the sixth gift the same wait no longer wakes it, because "S_PlayingDay" is then 6,
        // past the last gift.
        calendar().skip(24h);
        step();
    }
    EXPECT_EQ(GameConstants::getGems(), gems + 20);
    EXPECT_EQ(UniversalHealthManger::GetHealthCount(), energy + 1);
    for (const char* owned : {"SKINS5", "Char_CustomizationHair2", "Char_CustomizationBands4",
                              "Char_CustomizationWings3"}) {
        EXPECT_EQ(store().getInt(owned), 1) << owned;
    }
    EXPECT_FALSE(timer.dailySpinButton->interactable);
    EXPECT_EQ(timer.remainingTime->text, "Rewards Claimed");
    EXPECT_EQ(giver().RewardSprite->sprite, giver().DefaultSprite.sprite);
    EXPECT_FALSE(menu().WatchAdForGifts->object().activeSelf()) << "a video would pay nothing";
    // It stays over, on this menu and the next.
    stepSeconds(1.0);
    EXPECT_EQ(timer.remainingTime->text, "Rewards Claimed");
    DailyRewards& later = giftTimer();
    EXPECT_FALSE(later.dailySpinButton->interactable);
    EXPECT_EQ(later.remainingTime->text, "Rewards Claimed");
    // Calling Claim() directly goes round the sleeping button, so the claim itself has to notice
    // that the sequence is over.
    giver().Claim();
    EXPECT_EQ(store().getInt("S_PlayingDay"), 6);
}

TEST_F(DailyGiftTest, AVideoClaimPaysAtOnceAndRestartsTheWait) {
    laterVisit();
    store().setInt("S_PlayingDay", 1);
    // Two hours into the wait, the button would sleep for about 22 hours more.
    store().setString("PlayDate", engine::formatInvariantDate(startDate() - 2h));
    DailyRewards& timer = giftTimer();
    ASSERT_FALSE(timer.dailySpinButton->interactable);
    const int energy = UniversalHealthManger::GetHealthCount();
    menu().GiftVideoWatched.raise();
    step();
    EXPECT_EQ(UniversalHealthManger::GetHealthCount(), energy + 1);
    EXPECT_EQ(store().getInt("S_PlayingDay"), 2);
    // A video claim takes one off the count as a press does, with no floor at zero: 0 becomes -1.
    EXPECT_EQ(store().getInt("Number_of_gifts"), -1);
    EXPECT_EQ(timer.remainingTime->text, "24:0:0") << "the wait starts again";
    EXPECT_TRUE(menu().WatchAdForGifts->object().activeSelf()) << "below zero: still offered";
}

}  // namespace
}  // namespace starmane::testing
