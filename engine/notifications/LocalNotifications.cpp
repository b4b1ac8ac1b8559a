/*
 * Tracks scheduled notifications by comparing their due times with the wall clock, so nothing has
 * to fire for one to count as shown. The recording service puts a log of calls on top of that
 * schedule.
 */
#include "engine/notifications/LocalNotifications.h"

#include <algorithm>

namespace engine {

PendingNotification NotificationSchedule::add(const LocalNotification& notification) {
    // Those already shown are forgotten, so a long run keeps only what is still to come.
    const auto now = clock_.now();
    std::erase_if(entries_, [now](const PendingNotification& entry) { return entry.due <= now; });
    PendingNotification entry{nextId_++, notification, now + notification.delay};
    entries_.push_back(entry);
    return entry;
}

void NotificationSchedule::restore(const PendingNotification& entry) {
    entries_.push_back(entry);
    // Keeps new ids clear of restored ones: after restoring id 7, the next is 8.
    nextId_ = std::max(nextId_, entry.id + 1);
}

std::vector<PendingNotification> NotificationSchedule::cancelAll() {
    // Taken before the clear, and without entries already due, which are dropped but not reported.
    std::vector<PendingNotification> cancelled = pending();
    entries_.clear();
    return cancelled;
}

std::vector<PendingNotification> NotificationSchedule::pending() const {
    const auto now = clock_.now();
    std::vector<PendingNotification> waiting;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(waiting),
                 [now](const PendingNotification& entry) { return entry.due > now; });
    // Stable, so notifications due at the same moment keep the order they were added in.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const auto& a, const auto& b) { return a.due < b.due; });
    return waiting;
}

void RecordingNotificationService::initialize(bool cancelPending) {
    initializations_.push_back(cancelPending);
    if (cancelPending) schedule_.cancelAll();
}

int RecordingNotificationService::schedule(const LocalNotification& notification) {
    history_.push_back(schedule_.add(notification));
    return history_.back().id;
}

}  // namespace engine
