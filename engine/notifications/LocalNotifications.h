#pragma once

#include "engine/core/Clock.h"

#include <chrono>
#include <string>
#include <vector>

namespace engine {

// One message for the device to show later, while the game is in the background or closed.
struct LocalNotification {
    std::string title;
    std::string text;
    // From the moment it is scheduled.
    std::chrono::seconds delay{0};
    // Empty: the service's default icons.
    std::string smallIcon;
    std::string largeIcon;
    // Handed back to the game when the player opens it from the notification.
    std::string data;
};

struct PendingNotification {
    int id = 0;
    LocalNotification notification;
    WallClock::TimePoint due;
};

// The device's local-notification service. The game schedules; the device shows what is still
// pending when its time comes.
class NotificationService {
  public:
    virtual ~NotificationService() = default;

    // Starts the service; with cancelPending, every notification still pending is removed.
    virtual void initialize(bool cancelPending) = 0;
    // Schedules one notification; returns its id.
    virtual int schedule(const LocalNotification& notification) = 0;
    virtual void cancelPending() = 0;
    // Those not yet due, soonest first.
    virtual std::vector<PendingNotification> pending() const = 0;
};

// The bookkeeping every backend without a device needs: ids, due times on the wall clock, and
// what is still pending now (a notification whose time has come counts as shown).
class NotificationSchedule {
  public:
    explicit NotificationSchedule(const WallClock& clock) : clock_(clock) {}

    PendingNotification add(const LocalNotification& notification);
    // Puts back one scheduled in an earlier run, with its own id and due time.
    void restore(const PendingNotification& entry);
    // Removes every pending notification and returns them.
    std::vector<PendingNotification> cancelAll();
    std::vector<PendingNotification> pending() const;

  private:
    const WallClock& clock_;
    std::vector<PendingNotification> entries_;
    int nextId_ = 1;
};

// Keeps the schedule in memory and remembers every call, for tests.
class RecordingNotificationService final : public NotificationService {
  public:
    explicit RecordingNotificationService(const WallClock& clock) : schedule_(clock) {}

    void initialize(bool cancelPending) override;
    int schedule(const LocalNotification& notification) override;
    void cancelPending() override { schedule_.cancelAll(); }
    std::vector<PendingNotification> pending() const override { return schedule_.pending(); }

    // Every notification ever scheduled, in order, cancelled or not.
    const std::vector<PendingNotification>& history() const { return history_; }
    // The cancel-pending flags of the initializations so far.
    const std::vector<bool>& initializations() const { return initializations_; }

  private:
    NotificationSchedule schedule_;
    std::vector<PendingNotification> history_;
    std::vector<bool> initializations_;
};

}  // namespace engine
