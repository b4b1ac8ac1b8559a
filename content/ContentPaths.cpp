/*
 * Resolves data file paths against a folder looked up afresh on each call; an empty environment
 * variable counts as unset.
 */
#include "content/ContentPaths.h"

#include <cstdlib>

namespace starmane::content {

std::filesystem::path contentDir() {
    if (const char* dir = std::getenv("STARMANE_CONTENT_DIR"); dir && *dir) return dir;
    return STARMANE_CONTENT_DIR;
}

std::filesystem::path contentFile(std::string_view relative) {
    return contentDir() / std::filesystem::path(relative);
}

}  // namespace starmane::content
