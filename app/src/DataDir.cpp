/*
 * Picks the default data folder from the environment and makes sure a folder can be used before
 * the stores and the log are opened in it.
 */
#include "app/src/DataDir.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace starmane::app {

namespace fs = std::filesystem;

fs::path defaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the path would be relative to
    // the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return fs::path(xdg) / "starmane";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "starmane";
    }
    return fs::current_path() / "starmane-data";
}

std::optional<std::string> prepareDataDir(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return engine::format("cannot create the data dir {}: {}", folder.string(),
                              error.message());
    }
    if (!fs::is_directory(folder, error)) {
        return engine::format("the data dir {} is not a folder", folder.string());
    }
    // Probe with a real write: permissions alone do not tell (read-only mounts, root).
    const fs::path probe = folder / ".write-probe";
    {
        std::ofstream out(probe);
        out << "ok";
        if (!out) return engine::format("cannot write in the data dir {}", folder.string());
    }
    // A failed removal is ignored: a leftover probe does no harm, and the next start overwrites
    // it.
    fs::remove(probe, error);
    return std::nullopt;
}

}  // namespace starmane::app
