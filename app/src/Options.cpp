/*
 * Turns the command line into an Options value or an exit code. Each flag is bound to a field of
 * one local Options, which CLI11 fills during parse(); range checks and dependencies between flags
 * are declared with the flag, so a bad value is refused before the caller sees any options. Help,
 * version and errors arrive as exceptions and become exit codes here.
 */
#include "app/src/Options.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace starmane::app {

namespace {
// Must match the constant of the same name in App.cpp, which uses it for an unknown scene.
constexpr int kBadFlags = 2;
}

ParsedOptions parseOptions(int argc, char** argv) {
    // Declared before cli, which keeps references to its fields. The std::optional fields stay
    // empty unless their flag is given, which lets callers tell "not given" from a value such as
    // --episode 0.
    Options options;
    CLI::App cli{"Starmane: a young unicorn's story", "starmane"};
    cli.set_version_flag("--version", std::string("starmane ") + STARMANE_VERSION);
    cli.add_flag("--headless", options.headless, "No window, no audio device, virtual clock");
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", options.seconds, "Stop after S seconds of game time")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir,
                   "Where the store, logs and records live (default: the XDG data dir)");
    cli.add_option("--scene", options.scene, "Start scene, by name or build index");
    cli.add_option("--seed", options.seed, "Seed of the random source (repeatable runs)");
    cli.add_option("--script", options.script, "Scripted input: a JSON-lines file");
    cli.add_option("--report", options.report, "Write a JSON report here at exit");
    cli.add_option("--ads-fill", options.adsFill,
                   "Fill rate of the simulated ads service, 0 to 1 (0: no ad is ever available)")
        ->check(CLI::Range(0.0, 1.0));
    cli.add_flag("--offline-ads", options.offlineAds,
                 "Windowed: the ads' connectivity check meets a simulated network, so test ads "
                 "show on a machine without one");
    // Kept so that --autoplay-acts can name it in needs(): a goal without the bot is an error, not
    // silently ignored.
    auto* autoplay =
        cli.add_flag("--autoplay", options.autoplay,
                     "A bot plays as a player would, through the same taps, joystick and keys");
    cli.add_option("--autoplay-acts", options.autoplayActs,
                   "With --autoplay: quit once the bot has won N acts (exit code 0)")
        ->check(CLI::PositiveNumber)
        ->needs(autoplay);
    cli.add_flag("--dump-store", options.dumpStore, "Print the key-value store as JSON and exit");
    cli.add_option("--episode", options.episode, "Store this episode (0-3) as the one to play")
        ->check(CLI::Range(0, 3));
    cli.add_option("--act", options.act, "Store this act (0-9) as the one to play")
        ->check(CLI::Range(0, 9));
    cli.add_option("--stress-components", options.stressComponents,
                   "Stress scene: objects with a per-frame update")
        ->check(CLI::Range(0, 1'000'000));
    cli.add_option("--stress-bodies", options.stressBodies,
                   "Stress scene: rigid spheres dropped on the ground")
        ->check(CLI::Range(0, 100'000));
    auto* screenshot =
        cli.add_option("--screenshot", options.screenshot, "Windowed: save a PNG of the frame");
    // Zero is allowed here, unlike for --frames and --seconds, which must be positive.
    cli.add_option("--screenshot-at", options.screenshotAt,
                   "Windowed: take the screenshot at S seconds of real time, then exit "
                   "(unless --frames or --seconds set the end)")
        ->check(CLI::NonNegativeNumber)
        ->needs(screenshot);

    // CallForHelp and CallForVersion derive from ParseError, so they have to be caught first;
    // otherwise --help would print an error and return 2 instead of 0.
    try {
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
