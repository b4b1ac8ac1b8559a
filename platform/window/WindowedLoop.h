#pragma once

#include "platform/window/GameWindow.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace platform {

// What the windowed runner is asked for on the command line.
struct WindowedRun {
    GameWindow::Options window;
    std::optional<long long> frames;  // stop after this many frames
    std::optional<double> seconds;    // stop after this much game time
    std::string screenshot;           // PNG path, written at exit or at screenshotAt
    std::optional<double> screenshotAt;
    // Called after each shown frame with the CPU milliseconds its drawing took.
    std::function<void(double renderMilliseconds)> afterFrame;
};

// Opens the window and runs the engine in it until the window closes, the game quits or a
// limit is reached. Audio, haptics and the font metrics are installed first if the app has
// not provided them. Returns an error message, or nullopt on a clean end.
std::optional<std::string> runWindowed(engine::Engine& engine, const WindowedRun& run);

}  // namespace platform
