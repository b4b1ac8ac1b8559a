#pragma once

#include <filesystem>
#include <string_view>

namespace starmane::content {

// The folder the game's data files are read from: $STARMANE_CONTENT_DIR when set, else the
// content/ folder of the source tree the game was built from.
std::filesystem::path contentDir();

// A data file under the content folder, e.g. contentFile("story/episodes.json").
std::filesystem::path contentFile(std::string_view relative);

}  // namespace starmane::content
