/*
 * Sends log lines to one shared logger and passes warnings and errors on to an optional listener.
 * A single mutex guards the logger, its sinks and the listener, and the logger is created by
 * whichever call needs it first.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>

namespace engine::log {
namespace {

struct LogState {
    std::mutex mutex;
    Listener listener;
    std::shared_ptr<spdlog::logger> logger;
};

LogState& state() {
    static LogState s;
    return s;
}

// Takes no lock itself: callers must already hold the state's mutex, since the first call creates
// the logger.
spdlog::logger& logger() {
    auto& s = state();
    if (!s.logger) {
        // stderr, so --dump-store and other stdout output stay machine-readable.
        s.logger = std::make_shared<spdlog::logger>(
            "starmane", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        s.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        s.logger->set_level(spdlog::level::info);
    }
    return *s.logger;
}

spdlog::level::level_enum toSpd(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void write(Level level, std::string_view message) {
    auto& s = state();
    Listener listener;
    {
        std::lock_guard lock(s.mutex);
        logger().log(toSpd(level), message);
        // Copied under the lock but called after it is released, so a listener may itself log or
        // replace the listener without deadlocking.
        if (level >= Level::Warning) listener = s.listener;
    }
    if (listener) listener(level, message);
}

void setListener(Listener listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.listener = std::move(listener);
}

void setMinimumLevel(Level level) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    logger().set_level(toSpd(level));
}

void addFile(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    try {
        logger().sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            path, kFileBytes, kOldFilesKept));
    } catch (const spdlog::spdlog_ex& e) {
        // Goes straight to the logger because write() would lock the mutex already held here. The
        // listener therefore does not hear of this warning, and logging continues on the existing
        // sinks.
        logger().warn("cannot write the log file {}: {}", path, e.what());
    }
}

}  // namespace engine::log
