#pragma once

#include "engine/notifications/LocalNotifications.h"

#include <filesystem>
#include <fstream>

namespace engine {
class Engine;
}

namespace platform {

// A desktop has no notification tray the game should use: the schedule is recorded instead,
// one JSON object per line, so a run shows what a phone would show and when. Every call is a
// line: {"event":"initialize","cancel_pending":true,"cancelled":[ids]}, {"event":"schedule",
// "id":..,"title":..,"text":..,"delay_seconds":..,"due":"MM/dd/yyyy HH:mm:ss",...},
// {"event":"cancel","cancelled":[ids]}. The record is read back at start, so what an earlier run
// left pending is still pending (and cancelled by the next start), as on a phone. At start the
// record is rewritten with only what is still pending, so it does not grow with every launch.
class DesktopNotifications final : public engine::NotificationService {
  public:
    // Appends to `file`; when it cannot be opened the schedule is kept in memory only.
    DesktopNotifications(const engine::WallClock& clock, const std::filesystem::path& file);

    void initialize(bool cancelPending) override;
    int schedule(const engine::LocalNotification& notification) override;
    void cancelPending() override;
    std::vector<engine::PendingNotification> pending() const override {
        return schedule_.pending();
    }

  private:
    void replay(const std::filesystem::path& file);
    void compact(const std::filesystem::path& file);
    void cancelAll(const char* event, bool cancelPending);
    void writeLine(const std::string& line);

    engine::NotificationSchedule schedule_;
    std::ofstream out_;
};

// Provides the desktop notification service, recording into `dataDir`/notifications.jsonl.
// Idempotent: a second call returns the installed one.
engine::NotificationService& installNotifications(engine::Engine& engine,
                                                  const std::filesystem::path& dataDir);

}  // namespace platform
