/*
 * Turns analytics events into lines of JSON on disk. The two services only adapt their arguments;
 * each hands them to its own JsonLinesFile, which builds the object and writes it under a lock. A
 * failed write closes the stream, so the next event tries to open the file again.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include "engine/core/Clock.h"
#include "engine/core/DateText.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Text from the game is not guaranteed to be UTF-8; bad bytes are replaced, never thrown.
std::string dump(const Json& json) {
    // An indent of -1 keeps the object on one line, and line breaks inside strings are escaped, so
    // one event stays one line.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::string service,
                             const engine::WallClock& clock)
    : path_(std::move(path)), service_(std::move(service)), clock_(clock) {}

void JsonLinesFile::append(std::string_view event, const engine::AnalyticsParameters& parameters) {
    Json line;
    line["time"] = engine::formatRoundTripDate(clock_.now());
    line["service"] = service_;
    line["event"] = std::string(event);
    // `object` refers to a value stored inside `line`. Adding another key to `line` could move it,
    // so the parameters are filled in last. A repeated name overwrites the earlier value.
    Json& object = line["parameters"] = Json::object();
    for (const auto& [name, value] : parameters) object[name] = value;
    // The lock guards the stream and `failing_`. The time was taken before it, so lines from
    // several threads may be slightly out of time order.
    std::lock_guard lock(mutex_);
    const bool written = write(dump(line));
    if (!written && !failing_) {
        engine::log::warn("analytics: cannot write to {}; events are lost until it works again",
                          path_.string());
    }
    // Follows the latest write: fail, fail, succeed, fail gives two warnings, for the first and
    // the last failure.
    failing_ = !written;
}

bool JsonLinesFile::write(const std::string& line) {
    if (!out_.is_open()) {
        out_.clear();
        out_.open(path_, std::ios::app | std::ios::binary);
        if (!out_) {
            out_.close();
            return false;
        }
    }
    out_ << line << '\n';
    // Flushing now makes a disk error show in the stream state checked next, so the result belongs
    // to this line.
    out_.flush();
    if (out_) return true;
    out_.close();
    return false;
}

JsonLinesEngineAnalytics::JsonLinesEngineAnalytics(std::filesystem::path path,
                                                   const engine::WallClock& clock)
    : file_(std::move(path), "engine", clock) {}

void JsonLinesEngineAnalytics::customEvent(std::string_view name,
                                           const engine::AnalyticsValues& values) {
    engine::AnalyticsParameters parameters;
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    file_.append(name, parameters);
}

JsonLinesAppAnalytics::JsonLinesAppAnalytics(std::filesystem::path path,
                                             const engine::WallClock& clock)
    : file_(std::move(path), "app", clock) {}

void JsonLinesAppAnalytics::logEvent(std::string_view name,
                                     const engine::AnalyticsParameters& parameters) {
    file_.append(name, parameters);
}

}  // namespace platform
