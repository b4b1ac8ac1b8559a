#pragma once

#include "engine/core/Component.h"
#include "game/state/SoundManager.h"

#include <chrono>
#include <string_view>

namespace starmane {

// A delay of hours, minutes and seconds (the sound manager's notificationTimer). Only the total
// counts: mixed signs (1 h and -70 min) add up, and a total that is not positive schedules
// nothing.
std::chrono::seconds totalDelay(const NotificationTimer& delay);

// The come-back reminders. The static senders need no instance; an active instance cancels
// what is pending when the game starts or comes back, and leaves a come-back message when the
// player leaves (focus lost, or quitting while still focused, as a desktop window closes).
// Without a notification service every call is skipped.
class GreatNotifactions : public engine::Component {
  public:
    static constexpr NotificationTimer ComeBackDelay{12, 0, 0};
    static constexpr NotificationTimer ReadyAgainDelay{24, 0, 0};

    // Right after a boost was claimed.
    static void SendClaimBoostNotication();
    // Right after the daily gift was collected with no free claims left.
    static void SendClaimRewardNotication();
    // After the daily-reward calendar paid day 1 to 6.
    static void SendDailyRewardNotication();

    // The sound manager's start: the service is started with cancelPending, then its
    // SendNotification() passes its notificationTimer here.
    static void InitializeService(bool cancelPending);
    static void SendStartupReminder(const NotificationTimer& notificationTimer);

    void created() override;
    void focusChanged(bool hasFocus) override;
    void quitting() override;

  private:
    void playerLeft();
};

// Schedules one notification with the default icons; false when the total delay is not
// positive or there is no service.
bool sendLocalNotification(std::string_view title, std::string_view text,
                           const NotificationTimer& delay, std::string_view data);

}  // namespace starmane
