#include "app/src/RunReport.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace starmane::app {

RunReport::RunReport() {
    engine::log::setListener([this](engine::log::Level level, std::string_view message) {
        if (level == engine::log::Level::Error) errors_.emplace_back(message);
    });
}

RunReport::~RunReport() {
    engine::log::setListener(nullptr);
}

std::optional<std::string> RunReport::write(const std::string& path) const {
    nlohmann::json report = {
        {"frames", frames},
        {"game_seconds", gameSeconds},
        {"wall_seconds", wallSeconds},
        {"frames_per_wall_second",
         wallSeconds > 0.0 ? static_cast<double>(frames) / wallSeconds : 0.0},
        {"scene", scene},
        {"errors", errors_},
    };
    std::ofstream out(path);
    // Logged texts may carry bytes that are not UTF-8; they are replaced rather than thrown on.
    out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    if (!out) return engine::format("cannot write the report {}", path);
    return std::nullopt;
}

}  // namespace starmane::app
