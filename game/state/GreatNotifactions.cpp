/*
 * Schedules the local reminders that call the player back, each with its own texts, delay and a
 * data string that tells which kind of reminder it was. The senders all end in
 * sendLocalNotification, which adds up the delay and hands the message to the engine's
 * notification service. Launch and regained focus clear what is pending, while losing focus, or
 * quitting while focused, leaves a new message through playerLeft.
 */
#include "game/state/GreatNotifactions.h"

#include "engine/core/Engine.h"
#include "engine/notifications/LocalNotifications.h"

#include <string>

namespace starmane {
namespace {

constexpr std::string_view kOpenedFromReminder = "Opened from a come-back notification";
constexpr std::string_view kOpenedFromStartupReminder = "Opened from the start-up reminder";

// Looked up afresh on each call, so the static senders work without an instance and get null while
// no engine runs.
engine::NotificationService* service() {
    engine::Engine* engine = engine::Engine::current();
    return engine ? engine->service<engine::NotificationService>() : nullptr;
}

}  // namespace

// {1, -70, 0} gives 3600 - 4200 = -600 seconds, which sendLocalNotification turns down; {12, 0, 0}
// gives 43200.
std::chrono::seconds totalDelay(const NotificationTimer& delay) {
    return std::chrono::hours(delay.hr) + std::chrono::minutes(delay.min) +
           std::chrono::seconds(delay.sec);
}

bool sendLocalNotification(std::string_view title, std::string_view text,
                           const NotificationTimer& delay, std::string_view data) {
    engine::NotificationService* notifications = service();
    const std::chrono::seconds seconds = totalDelay(delay);
    if (!notifications || seconds.count() <= 0) return false;
    notifications->schedule(
        {std::string(title), std::string(text), seconds, {}, {}, std::string(data)});
    return true;
}

void GreatNotifactions::SendClaimBoostNotication() {
    sendLocalNotification("Brinny", "Claim the Boost now !!!", ReadyAgainDelay,
                          kOpenedFromReminder);
}

void GreatNotifactions::SendClaimRewardNotication() {
    sendLocalNotification("Lets Spin the wheel", "Ready for Spin Reward !!!", ReadyAgainDelay,
                          kOpenedFromReminder);
}

void GreatNotifactions::SendDailyRewardNotication() {
    sendLocalNotification("Daily Rewards", "Your Daily Reward is ready, Collect Now !!! ",
                          ReadyAgainDelay, kOpenedFromReminder);
}

void GreatNotifactions::InitializeService(bool cancelPending) {
    if (auto* notifications = service()) notifications->initialize(cancelPending);
}

void GreatNotifactions::SendStartupReminder(const NotificationTimer& notificationTimer) {
    sendLocalNotification("Brinny", "Brinny is charged up for fun activities", notificationTimer,
                          kOpenedFromStartupReminder);
}

void GreatNotifactions::created() {
    InitializeService(true);
}

void GreatNotifactions::focusChanged(bool hasFocus) {
    if (hasFocus) {
        // Back in the game: nothing pending should reach the player now.
        InitializeService(true);
    } else {
        // Each loss of focus schedules a message; the cancel on return keeps them from piling up.
        playerLeft();
    }
}

void GreatNotifactions::quitting() {
    // A closed window never lost focus first; a phone app that is closed already did.
    if (engine().hasFocus()) playerLeft();
}

void GreatNotifactions::playerLeft() {
    // One of two messages is picked at random; both use the same delay and data string, so only
    // the texts differ.
    if (engine().random().range(0, 2) == 1) {
        sendLocalNotification("Brinny", "Lets have some fun in the game !\n Play now",
                              ComeBackDelay, kOpenedFromReminder);
    } else {
        sendLocalNotification("WOW!!!", "New unicorn items are now available, grab them !",
                              ComeBackDelay, kOpenedFromReminder);
    }
}

}  // namespace starmane
