#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace starmane::app {

// The folder for the store, logs and records: the one asked for, else
// $XDG_DATA_HOME/starmane, else ~/.local/share/starmane.
std::filesystem::path defaultDataDir();

// Creates the folder if needed (readable by its user only) and checks that files can be
// written in it. An error text when it cannot be used.
std::optional<std::string> prepareDataDir(const std::filesystem::path& folder);

// The data dir held by this process: an exclusive lock on its "lock" file, so a second game
// on the same folder cannot overwrite the first one's progress. The system drops the lock
// when the process ends, however it ends, so a killed game never leaves it held.
class DataDirLock {
  public:
    // The lock, or an error text: the folder is in use by another game, or the lock file
    // cannot be made.
    static std::variant<DataDirLock, std::string> acquire(const std::filesystem::path& folder);

    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

  private:
    explicit DataDirLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_ = -1;
};

}  // namespace starmane::app
