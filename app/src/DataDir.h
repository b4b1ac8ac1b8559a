#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace starmane::app {

// The folder for the store, logs and records: the one asked for, else
// $XDG_DATA_HOME/starmane, else ~/.local/share/starmane.
std::filesystem::path defaultDataDir();

// Creates the folder if needed and checks that files can be written in it. An error text
// when it cannot be used.
std::optional<std::string> prepareDataDir(const std::filesystem::path& folder);

}  // namespace starmane::app
