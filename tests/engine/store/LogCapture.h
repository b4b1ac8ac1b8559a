/*
 * Registers a log listener on construction that copies each error-level message into a list for a
 * test to inspect, and clears the listener on destruction.
 */
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace starmane_test {

// Collects the warnings and errors logged while it lives.
class LogCapture {
  public:
    LogCapture() {
        engine::log::setListener([this](engine::log::Level level, std::string_view message) {
            if (level == engine::log::Level::Error) errors.emplace_back(message);
        });
    }
    ~LogCapture() { engine::log::setListener(nullptr); }
    // The listener captures this, so the object has to stay at one address.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
};

}  // namespace starmane_test
