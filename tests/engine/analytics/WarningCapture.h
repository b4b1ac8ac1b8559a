/*
 * Gathers log messages in memory so that a test can ask whether some text was logged.
 */
#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace starmane_test {

// Collects the warnings and errors logged while it lives.
class WarningCapture {
  public:
    WarningCapture() {
        engine::log::setListener(
            [this](engine::log::Level, std::string_view message) { lines.emplace_back(message); });
    }
    // Clears the listener without restoring an earlier one, so captures must not be nested.
    ~WarningCapture() { engine::log::setListener(nullptr); }
    // The listener holds this object's address, which a copy would not share.
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    bool mentions(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    std::vector<std::string> lines;
};

}  // namespace starmane_test
