#include "content/ContentPaths.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace starmane::content {
namespace {

namespace fs = std::filesystem;

// An installed game keeps its data files at a fixed place relative to its binary (bin/starmane
// and share/starmane/), so the whole prefix can move. A binary in a build tree has no such
// folder beside it. The folder alone does not tell: installed into ~/.local, it is also where
// the player's progress is kept by default.
std::optional<fs::path> installedContentDir() {
    std::error_code error;
    const fs::path binary = fs::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    const fs::path dir = (binary.parent_path() / STARMANE_INSTALLED_CONTENT_DIR).lexically_normal();
    if (!fs::is_regular_file(dir / kStoryFile, error)) return std::nullopt;
    return dir;
}

}  // namespace

fs::path contentDir() {
    if (const char* dir = std::getenv("STARMANE_CONTENT_DIR"); dir && *dir) return dir;
    static const std::optional<fs::path> installed = installedContentDir();
    return installed ? *installed : fs::path(STARMANE_CONTENT_DIR);
}

fs::path contentFile(std::string_view relative) {
    return contentDir() / fs::path(relative);
}

}  // namespace starmane::content
