#include "platform/notifications/DesktopNotifications.h"

#include "engine/core/DateText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

nlohmann::ordered_json ids(const std::vector<engine::PendingNotification>& notifications) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : notifications) list.push_back(entry.id);
    return list;
}

std::string jsonLine(const nlohmann::ordered_json& object) {
    // Texts come from the game, but a bad byte must never stop the record.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

DesktopNotifications::DesktopNotifications(const engine::WallClock& clock,
                                           const std::filesystem::path& file)
    : schedule_(clock), out_(file, std::ios::app) {
    if (!out_) {
        engine::log::error("notifications: cannot write {}; the schedule is kept in memory only",
                           file.string());
    }
}

void DesktopNotifications::initialize(bool cancelPending) {
    cancelAll("initialize", cancelPending);
}

void DesktopNotifications::cancelPending() {
    cancelAll("cancel", true);
}

void DesktopNotifications::cancelAll(const char* event, bool cancelPending) {
    const auto cancelled =
        cancelPending ? schedule_.cancelAll() : std::vector<engine::PendingNotification>{};
    writeLine(jsonLine(
        {{"event", event}, {"cancel_pending", cancelPending}, {"cancelled", ids(cancelled)}}));
}

int DesktopNotifications::schedule(const engine::LocalNotification& notification) {
    const engine::PendingNotification entry = schedule_.add(notification);
    writeLine(jsonLine({{"event", "schedule"},
                        {"id", entry.id},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"delay_seconds", notification.delay.count()},
                        {"due", engine::formatInvariantDate(entry.due)},
                        {"small_icon", notification.smallIcon},
                        {"large_icon", notification.largeIcon},
                        {"data", notification.data}}));
    return entry.id;
}

void DesktopNotifications::writeLine(const std::string& line) {
    if (!out_) return;
    // Flushed at once: the record must survive the game being killed in the background.
    out_ << line << '\n' << std::flush;
}

engine::NotificationService& installNotifications(engine::Engine& engine,
                                                  const std::filesystem::path& dataDir) {
    if (auto* installed = engine.service<engine::NotificationService>()) return *installed;
    return engine.services().emplace<engine::NotificationService, DesktopNotifications>(
        engine.wallClock(), dataDir / "notifications.jsonl");
}

}  // namespace platform
