#include "app/src/RunReport.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <fstream>

namespace starmane::app {

RunReport::RunReport() {
    // The listener captures this, so the object must not move, and the destructor has to clear the
    // listener before the errors list is gone.
    engine::log::setListener([this](engine::log::Level level, std::string_view message) {
        if (level == engine::log::Level::Error) errors_.emplace_back(message);
    });
}

RunReport::~RunReport() {
    engine::log::setListener(nullptr);
}

namespace {

// The value below which `fraction` of the samples lie (nearest rank).
double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    // Adding 0.5 rounds to the nearest index. For 4 samples the median takes 0.5 * 3 + 0.5 = 2,
    // the third smallest; for 101 samples p99 takes index 99, the second largest.
    const auto rank =
        static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(rank, samples.size() - 1)];
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

// Per scene: how often it was built, the first build and the later ones (a first build may fill
// caches that the later ones use).
nlohmann::json sceneLoadsOf(const std::map<std::string, std::vector<double>>& loads) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [scene, times] : loads) {
        nlohmann::json entry = {{"loads", times.size()}, {"first_ms", times.front()}};
        if (times.size() > 1) {
            const std::vector<double> later(times.begin() + 1, times.end());
            entry["later_median_ms"] = percentile(later, 0.5);
            entry["later_max_ms"] = percentile(later, 1.0);
        }
        out[scene] = std::move(entry);
    }
    return out;
}

// "acts_won" lists the acts; "autoplay" adds who played each and why the bot gave up, if it did.
void addAutoplay(nlohmann::json& report, const autoplay::AutoplayRecord& record, double wallSeconds,
                 double gameSeconds) {
    nlohmann::json won = nlohmann::json::array();
    nlohmann::json acts = nlohmann::json::array();
    for (const autoplay::ActWon& act : record.actsWon) {
        won.push_back({{"episode", act.episode}, {"act", act.act}});
        acts.push_back({{"episode", act.episode},
                        {"act", act.act},
                        {"strategies", act.strategies},
                        {"seconds", act.seconds}});
    }
    report["acts_won"] = std::move(won);
    report["autoplay"] = {
        {"acts", std::move(acts)},
        {"stuck", record.stuck.empty() ? nlohmann::json() : nlohmann::json(record.stuck)},
        {"acts_per_wall_second",
         wallSeconds > 0.0 ? static_cast<double>(record.actsWon.size()) / wallSeconds : 0.0},
        {"game_seconds_per_wall_second", wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0}};
}

}  // namespace

std::optional<std::string> RunReport::write(const std::string& path) const {
    nlohmann::json frameMs = nlohmann::json::object();
    for (const auto& [phase, samples] : phases_) {
        frameMs[phase] = {{"median", percentile(samples, 0.5)}, {"p99", percentile(samples, 0.99)}};
    }
    nlohmann::json report = {
        {"frames", frames},
        {"game_seconds", gameSeconds},
        {"wall_seconds", wallSeconds},
        {"frames_per_wall_second",
         wallSeconds > 0.0 ? static_cast<double>(frames) / wallSeconds : 0.0},
        {"scene", scene},
        {"errors", errors_},
        {"startup_ms", startupMs},
        {"peak_rss_mb", peakResidentMegabytes()},
        {"frame_ms", frameMs},
        {"scene_loads", sceneLoadsOf(sceneLoads_)},
    };
    nlohmann::json side = nlohmann::json::array();
    for (const SideActivityRun& run : sideActivities) {
        side.push_back({{"activity", run.activity}, {"ended", run.ended}});
    }
    report["side_activities"] = std::move(side);
    if (autoplay) addAutoplay(report, *autoplay, wallSeconds, gameSeconds);
    std::ofstream out(path);
    // Logged texts may carry bytes that are not UTF-8; they are replaced rather than thrown on.
    out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    // Closed here, so a write that fails at the last flush (a full disk) is seen.
    out.close();
    if (!out) return engine::format("cannot write the report {}", path);
    return std::nullopt;
}

}  // namespace starmane::app
