#pragma once

#include "engine/store/KeyValueStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct OpenedStore {
    // Null when no store could be opened; `error` then says why, for the player.
    std::unique_ptr<engine::KeyValueStore> store;
    std::string error;
    // Where a damaged or foreign file found at the path was moved, if one was.
    std::filesystem::path setAside;
};

// Opens the store kept in `file` (the progress or the cloud store in the data dir), creating
// the folder and the file as needed. A file that is damaged or is another program's database
// is moved aside to "<file>.corrupt-<UTC time>" with its -wal and -shm files, and the store
// starts empty. A file that cannot be used and must not be replaced gives an error instead.
OpenedStore openFileStore(const std::filesystem::path& file);

// The entries of the store kept in `file`, read without changing anything on disk: no file is
// made, moved or written. A missing file is an empty store; a damaged one is an error.
std::variant<std::vector<engine::StoreEntry>, std::string> readFileStore(
    const std::filesystem::path& file);

}  // namespace platform
