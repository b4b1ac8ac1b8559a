#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace starmane::app {

// Everything the command line can say.
struct Options {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string dataDir;  // empty: the XDG data dir
    std::string scene;    // empty: the first launch scene
    std::optional<std::uint64_t> seed;
    std::string script;
    std::string report;
    bool dumpStore = false;
    // Stored as the episode and act to play before the start scene loads.
    std::optional<int> episode;
    std::optional<int> act;
    // Every act plays this activity kind instead of its own (checked once the kinds are known).
    std::string actKind;
    // Once the menu is up, "GamePlay" starts in side-activity mode with this choice.
    std::string sideActivity;
    // The "Stress" scene's load.
    int stressComponents = 0;
    int stressBodies = 0;
    // Windowed runs: a PNG of the frame at exit, or at this many seconds of game time.
    std::string screenshot;
    std::optional<double> screenshotAt;
    // Windowed runs: the window's size in pixels, "1280x720" by default.
    std::optional<std::pair<int, int>> windowSize;
    std::optional<float> adsFill;  // the simulated ads service's fill rate
    bool offlineAds = false;       // the connectivity probe meets a simulated network
    // The bot plays; with autoplayActs it quits once it has won that many acts.
    bool autoplay = false;
    std::optional<int> autoplayActs;
    // The wall clock starts at this local date and time and runs on from there.
    std::optional<std::chrono::system_clock::time_point> now;
};

// "2026-12-24T09:30:00" (this machine's local time), with an optional fraction of a second,
// or with "Z" or an offset such as "+01:00" (an instant, read on the local clock); a date
// alone is its midnight. Nothing for anything else.
std::optional<std::chrono::system_clock::time_point> parseLocalTime(const std::string& text);

// "720x1280": a window's width and height, each 64 to 8192 pixels; nothing for anything else.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text);

// Either options to run with, or an exit code (after --help / --version, or bad flags, for
// which usage was printed).
using ParsedOptions = std::variant<Options, int>;

ParsedOptions parseOptions(int argc, char** argv);

}  // namespace starmane::app
