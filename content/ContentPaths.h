#pragma once

#include <filesystem>
#include <string_view>

namespace starmane::content {

// The folder the game's data files are read from: $STARMANE_CONTENT_DIR when set, else the
// installed share/starmane/ beside the running binary's bin/, else the content/ folder of the
// source tree the game was built from.
std::filesystem::path contentDir();

// A data file under the content folder, e.g. contentFile(kStoryFile).
std::filesystem::path contentFile(std::string_view relative);

// The story's data file, which every content folder has.
inline constexpr std::string_view kStoryFile = "story/episodes.json";

}  // namespace starmane::content
