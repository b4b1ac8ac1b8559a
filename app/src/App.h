#pragma once

namespace starmane::app {

// Parses the flags, sets up the data dir, the services and the scenes, and runs the game
// in a window or headless. Returns the process exit code.
int run(int argc, char** argv);

}  // namespace starmane::app
