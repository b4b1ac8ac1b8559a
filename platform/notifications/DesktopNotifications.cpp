#include "platform/notifications/DesktopNotifications.h"

#include "engine/core/DateText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace platform {
namespace {

nlohmann::ordered_json ids(const std::vector<engine::PendingNotification>& notifications) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : notifications) list.push_back(entry.id);
    return list;
}

// One scheduled notification from its record line; throws when the line is damaged.
engine::PendingNotification scheduledIn(const nlohmann::json& line) {
    // The recorded due date is used rather than now plus the delay, so a restart does not push a
    // notification back. A missing or mistyped field throws before anything is returned, so no
    // half-read entry reaches the schedule.
    const auto due = engine::parseInvariantDate(line.at("due").get<std::string>());
    if (!due) throw std::runtime_error("bad due date");
    return {line.at("id").get<int>(),
            {line.at("title").get<std::string>(), line.at("text").get<std::string>(),
             std::chrono::seconds(line.at("delay_seconds").get<long long>()),
             line.at("small_icon").get<std::string>(), line.at("large_icon").get<std::string>(),
             line.at("data").get<std::string>()},
            *due};
}

std::string jsonLine(const nlohmann::ordered_json& object) {
    // Texts come from the game, but a bad byte must never stop the record.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string scheduleLine(const engine::PendingNotification& entry) {
    const engine::LocalNotification& notification = entry.notification;
    return jsonLine({{"event", "schedule"},
                     {"id", entry.id},
                     {"title", notification.title},
                     {"text", notification.text},
                     {"delay_seconds", notification.delay.count()},
                     {"due", engine::formatInvariantDate(entry.due)},
                     {"small_icon", notification.smallIcon},
                     {"large_icon", notification.largeIcon},
                     {"data", notification.data}});
}

}  // namespace

DesktopNotifications::DesktopNotifications(const engine::WallClock& clock,
                                           const std::filesystem::path& file)
    : schedule_(clock) {
    replay(file);
    compact(file);
    out_.open(file, std::ios::app);
    if (!out_) {
        engine::log::error("notifications: cannot write {}; the schedule is kept in memory only",
                           file.string());
    }
}

void DesktopNotifications::replay(const std::filesystem::path& file) {
    std::ifstream in(file);
    int unreadable = 0;
    for (std::string text; std::getline(in, text);) {
        if (text.empty()) continue;
        // Caught per line, so a damaged one, such as a last line cut short when the process was
        // killed, costs only itself and the lines after it still apply. Order matters: a cancel
        // removes what the lines before it scheduled and leaves later ones alone.
        try {
            const auto line = nlohmann::json::parse(text);
            if (line.at("event") == "schedule") {
                schedule_.restore(scheduledIn(line));
            } else if (line.value("cancel_pending", false)) {
                schedule_.cancelAll();
            }
        } catch (const std::exception&) {
            ++unreadable;
        }
    }
    if (unreadable > 0) {
        engine::log::warn("notifications: {} unreadable lines in {} were skipped", unreadable,
                          file.string());
    }
}

// Every launch adds to the record; what is no longer pending need not be read again, so the
// record starts each run as the reminders still to come. Replaced whole or not at all.
void DesktopNotifications::compact(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    auto kept = file;
    kept += ".tmp";
    std::ofstream out(kept, std::ios::trunc);
    for (const auto& entry : schedule_.pending()) out << scheduleLine(entry) << '\n';
    out.close();
    if (out) std::filesystem::rename(kept, file, error);
    if (!out || error) {
        engine::log::warn("notifications: cannot rewrite {}; it keeps its old lines",
                          file.string());
        std::filesystem::remove(kept, error);
    }
}

void DesktopNotifications::initialize(bool cancelPending) {
    cancelAll("initialize", cancelPending);
}

void DesktopNotifications::cancelPending() {
    cancelAll("cancel", true);
}

// A line is written even when nothing is cancelled; its cancelled list is then empty.
void DesktopNotifications::cancelAll(const char* event, bool cancelPending) {
    const auto cancelled =
        cancelPending ? schedule_.cancelAll() : std::vector<engine::PendingNotification>{};
    writeLine(jsonLine(
        {{"event", event}, {"cancel_pending", cancelPending}, {"cancelled", ids(cancelled)}}));
}

int DesktopNotifications::schedule(const engine::LocalNotification& notification) {
    const engine::PendingNotification entry = schedule_.add(notification);
    writeLine(scheduleLine(entry));
    return entry.id;
}

void DesktopNotifications::writeLine(const std::string& line) {
    // A stream that did not open, or that failed on an earlier write, turns this into a no-op
    // while the schedule in memory goes on working.
    if (!out_) return;
    // Flushed at once: the record must survive the game being killed in the background.
    out_ << line << '\n' << std::flush;
}

engine::NotificationService& installNotifications(engine::Engine& engine,
                                                  const std::filesystem::path& dataDir) {
    // The file path takes effect only on the first call; with a service already installed, dataDir
    // is ignored.
    if (auto* installed = engine.service<engine::NotificationService>()) return *installed;
    return engine.services().emplace<engine::NotificationService, DesktopNotifications>(
        engine.wallClock(), dataDir / "notifications.jsonl");
}

}  // namespace platform
