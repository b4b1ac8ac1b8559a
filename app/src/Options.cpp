/*
 * Turns the command line into an Options value, or into an exit code when there is nothing to run.
 * parseOptions binds each flag to a field of one local Options, scans the words for missing
 * values, and then lets CLI11 parse, which fills the fields and runs the checks. Number flags
 * share one range check, built by within() from a Bounds. Dates and window sizes go through their
 * own parsers, which return nothing on bad text so that the flag's callback can throw. Errors
 * thrown during the scan or the parse end in the same handlers, which print the usage.
 */
#include "app/src/Options.h"

#include "engine/core/Clock.h"
#include "engine/core/DateText.h"
#include "game/menus/MiniActivities.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

namespace starmane::app {

namespace {

// run() returns this code unchanged, and App.cpp has its own constant of the same value for flags
// it can check only later, so the two must stay equal.
constexpr int kBadFlags = 2;

// What a number flag accepts. Messages stay short ("must be ≥ 1") rather than quoting the
// range of a double, and a value that is not finite is refused.
struct Bounds {
    // Both ends are accepted unless aboveLow is set: {1, 1e12} takes 1, while {0, 1e9, false,
    // true} takes 0.5 but not 0.
    double low;
    double high;
    bool whole = true;
    bool aboveLow = false;  // low itself is not accepted
};

// With whole set, the value must fit in a long long, so the limits of a whole-number Bounds must
// too.
std::string shown(double value, bool whole) {
    return whole ? fmt::format("{}", static_cast<long long>(value)) : fmt::format("{}", value);
}

// Returns an empty string for an accepted value, which CLI11 reads as success, and otherwise the
// message to show. With {0, 3}, "2" passes, "1.5" must be a whole number, and "4" gets "must be ≤
// 3".
std::string boundsError(const std::string& text, const Bounds& bounds) {
    const char* kind = bounds.whole ? "a whole number" : "a number";
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Empty text needs its own test, since strtod stops at once on the terminator and would pass
    // it as 0. The finite test must come before the range tests: NaN compares false with both
    // limits and would slip through.
    if (text.empty() || *end != '\0' || !std::isfinite(value) ||
        (bounds.whole && value != std::floor(value))) {
        return fmt::format("must be {}", kind);
    }
    if (bounds.aboveLow ? value <= bounds.low : value < bounds.low) {
        return fmt::format("must be {} {}", bounds.aboveLow ? ">" : "\u2265",
                           shown(bounds.low, bounds.whole));
    }
    if (value > bounds.high)
        return fmt::format("must be \u2264 {}", shown(bounds.high, bounds.whole));
    return {};
}

CLI::Validator within(Bounds bounds) {
    // The help shows the range as CLI11's own checks do.
    const std::string range =
        fmt::format("[{} - {}]", shown(bounds.low, bounds.whole), shown(bounds.high, bounds.whole));
    // Bounds is captured by value because the validator is used during the parse, long after this
    // call has returned.
    return CLI::Validator([bounds](std::string& text) { return boundsError(text, bounds); }, range,
                          "");
}

// CLI11 hands an option the next word even when that word is another flag, so
// "--seconds --frames 3" would read "--frames" as the seconds. Such a word is a missing value.
std::optional<std::string> missingValue(const CLI::App& cli, int argc, char** argv) {
    // Works on the raw words before CLI11 sees them. In "--seconds --frames 3" the word after
    // --seconds starts with "--", so the result is "--seconds needs a value". A single dash does
    // not count, so a negative number still reaches the range check and gets its message.
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // A word with "=" carries its own value, as in "--seconds=5".
        if (word.rfind("--", 0) != 0 || word.find('=') != std::string::npos) continue;
        const CLI::Option* option = cli.get_option_no_throw(word);
        // Unknown names are left for the parser to report, and plain flags such as --headless take
        // no value.
        if (!option || option->get_items_expected_min() == 0) continue;
        if (i + 1 >= argc || std::string_view(argv[i + 1]).rfind("--", 0) == 0) {
            return word + " needs a value";
        }
        // Steps over the value, so that it is not looked at as a flag itself.
        ++i;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> parseLocalTime(const std::string& text) {
    if (auto instant = engine::parseRoundTripDate(text)) return engine::localReading(*instant);
    // No offset: the time as the player's clock reads it.
    constexpr std::size_t dateOnly = 10;
    // "2026-12-24" has 10 characters and becomes "2026-12-24T00:00:00". The "Z" added below only
    // satisfies the parser: the digits are kept as local clock time, with no shift for the zone.
    const std::string civil = text.size() == dateOnly ? text + "T00:00:00" : text;
    return engine::parseRoundTripDate(civil + "Z");
}

std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    // Splits at the first "x"; a second one stays in the height and fails its digits test.
    const auto cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    auto side = [](const std::string& digits) -> std::optional<int> {
        // At most five digits, so stoi cannot overflow; the digits test also refuses signs and
        // spaces, which stoi would accept.
        if (digits.empty() || digits.size() > 5 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const int value = std::stoi(digits);
        if (value < kSmallest || value > kLargest) return std::nullopt;
        return value;
    };
    const auto width = side(text.substr(0, cross));
    const auto height = side(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

// The flags hold references to the local options, so its fields have their final values only after
// cli.parse returns.
ParsedOptions parseOptions(int argc, char** argv) {
    Options options;
    CLI::App cli{"Starmane: a young unicorn's story", "starmane"};
    cli.set_version_flag("--version", std::string("starmane ") + STARMANE_VERSION);
    cli.add_flag("--headless", options.headless, "No window, no audio device, virtual clock");
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(within({1, 1e12}));
    cli.add_option("--seconds", options.seconds, "Stop after S seconds of game time")
        ->check(within({0, 1e9, false, true}));
    cli.add_option("--data-dir", options.dataDir,
                   "Where the store, logs and records live (default: the XDG data dir)");
    cli.add_option("--scene", options.scene, "Start scene, by name or build index");
    cli.add_option("--seed", options.seed, "Seed of the random source (repeatable runs)");
    cli.add_option("--script", options.script, "Scripted input: a JSON-lines file");
    cli.add_option("--report", options.report, "Write a JSON report here at exit");
    // Not a whole-number range, so 0.5 is accepted, and so are both 0 and 1.
    cli.add_option("--ads-fill", options.adsFill,
                   "Fill rate of the simulated ads service, 0 to 1 (0: no ad is ever available)")
        ->check(within({0, 1, false}));
    cli.add_flag("--offline-ads", options.offlineAds,
                 "Windowed: the ads' connectivity check meets a simulated network, so test ads "
                 "show on a machine without one");
    auto* autoplay =
        cli.add_flag("--autoplay", options.autoplay,
                     "A bot plays as a player would, through the same taps, joystick and keys");
    // needs() makes this flag an error without --autoplay, as --screenshot-at is without
    // --screenshot.
    cli.add_option("--autoplay-acts", options.autoplayActs,
                   "With --autoplay: quit once the bot has won N acts (exit code 0)")
        ->check(within({1, 1'000'000}))
        ->needs(autoplay);
    cli.add_flag("--dump-store", options.dumpStore, "Print the key-value store as JSON and exit");
    cli.add_option("--episode", options.episode, "Store this episode (0-3) as the one to play")
        ->check(within({0, 3}));
    cli.add_option("--act", options.act, "Store this act (0-9) as the one to play")
        ->check(within({0, 9}));
    // Not checked here: the kinds are known only once the content is registered, so run() refuses
    // an unknown one then.
    cli.add_option("--act-kind", options.actKind,
                   "Every act plays this activity kind instead of its own (walk: the act frame "
                   "alone, the unicorn walks to the act's star)");
    cli.add_option("--side-activity", options.sideActivity,
                   "Once the menu is up, play this side activity (Gems_BonusLevel, "
                   "Run_BonusLevel, Watering_BathLevel, Hurdle_BonusLevel or OFF)")
        ->check([](const std::string& name) {
            return miniActivityNamed(name) ? std::string() : "\"" + name + "\" is no side activity";
        });
    cli.add_option("--stress-components", options.stressComponents,
                   "Stress scene: objects with a per-frame update")
        ->check(within({0, 1'000'000}));
    cli.add_option("--stress-bodies", options.stressBodies,
                   "Stress scene: rigid spheres dropped on the ground")
        ->check(within({0, 100'000}));
    // The callback runs inside cli.parse, so its ValidationError reaches the handlers below.
    cli.add_option_function<std::string>(
        "--now",
        [&options](const std::string& text) {
            options.now = parseLocalTime(text);
            if (!options.now) {
                throw CLI::ValidationError("--now", "not an ISO 8601 date and time: " + text);
            }
        },
        "Start the calendar at this local date and time, ISO 8601 (2026-12-24T09:00:00), "
        "e.g. to play tomorrow's daily rewards");
    auto* screenshot =
        cli.add_option("--screenshot", options.screenshot, "Windowed: save a PNG of the frame");
    cli.add_option("--screenshot-at", options.screenshotAt,
                   "Windowed: take the screenshot at S seconds of real time, then exit "
                   "(unless --frames or --seconds set the end)")
        ->check(within({0, 1e9, false}))
        ->needs(screenshot);

    cli.add_option_function<std::string>(
        "--window-size",
        [&options](const std::string& text) {
            options.windowSize = parseWindowSize(text);
            if (!options.windowSize) {
                throw CLI::ValidationError("--window-size",
                                           "not a size WIDTHxHEIGHT of 64 to 8192 pixels: " + text);
            }
        },
        "Windowed: the window's size in pixels, WIDTHxHEIGHT (720x1280 for a tall phone)");

    // CLI11 signals help and version by exceptions derived from ParseError, so their handlers must
    // come before the general one, or --help would end as a bad flag.
    try {
        // Thrown as a CLI11 error so that a missing value prints the usage and returns kBadFlags
        // like other bad input.
        if (auto error = missingValue(cli, argc, argv)) throw CLI::ArgumentMismatch(*error);
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << cli.version() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "starmane: " << e.what() << "\n\n" << cli.help();
        return kBadFlags;
    }
    return options;
}

}  // namespace starmane::app
