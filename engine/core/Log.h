#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

// Receives every line at or above Warning, after it has been written to the log. The headless
// runner listens here to fill its report's "errors".
using Listener = std::function<void(Level, std::string_view message)>;

void write(Level level, std::string_view message);
void setListener(Listener listener);
void setMinimumLevel(Level level);
// Adds a log file under the data dir next to the console output. Past kFileBytes the file
// moves to "<name>.1.<ext>" (and older ones up to kOldFilesKept along) and a new one starts,
// so the log never outgrows its few files.
inline constexpr std::size_t kFileBytes = 1024 * 1024;
inline constexpr std::size_t kOldFilesKept = 3;
void addFile(const std::string& path);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log

namespace engine {
using fmt::format;
}
