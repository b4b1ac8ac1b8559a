/*
 * Picks the folder the game keeps its files in, checks that it can be written and holds it for one
 * process. run() asks for the default path when no --data-dir was given, then calls prepareDataDir
 * and then DataDirLock::acquire, which needs the folder to exist. Failures come back as text for
 * the caller to print. The lock object owns one file descriptor, and the lock lasts while that
 * descriptor stays open.
 */
#include "app/src/DataDir.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

namespace starmane::app {

namespace fs = std::filesystem;

fs::path defaultDataDir() {
    // A variable that is set but empty counts as unset, here and for HOME.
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
    // True only for a new folder; one that was already there keeps its permissions.
    const bool created = fs::create_directories(folder, error);
    if (error) {
        return engine::format("cannot create the data dir {}: {}", folder.string(),
                              error.message());
    }
    if (!fs::is_directory(folder, error)) {
        return engine::format("the data dir {} is not a folder", folder.string());
    }
    // The player's progress and records are theirs alone, whatever the umask.
    if (created) fs::permissions(folder, fs::perms::owner_all, error);
    // Probe with a real write: permissions alone do not tell (read-only mounts, root).
    const fs::path probe = folder / ".write-probe";
    {
        std::ofstream out(probe);
        out << "ok";
        // The text may sit in the stream's buffer until close, so the stream is checked only after
        // it.
        out.close();
        if (!out) {
            const bool full = errno == ENOSPC;
            fs::remove(probe, error);
            return engine::format("{}cannot write in the data dir {}",
                                  full ? "the disk is full: " : "", folder.string());
        }
    }
    fs::remove(probe, error);
    return std::nullopt;
}

std::variant<DataDirLock, std::string> DataDirLock::acquire(const fs::path& folder) {
    const fs::path file = folder / "lock";
    // Close-on-exec matters: a child program that inherited the descriptor would keep the lock
    // held after the game ended.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return engine::format("cannot make the lock file {}: {}", file.string(),
                              std::strerror(errno));
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may change errno.
        const int cause = errno;
        ::close(descriptor);
        if (cause == EWOULDBLOCK) {
            return engine::format(
                "the data dir {} is in use by another running game; close that one first, or "
                "give this one another --data-dir",
                folder.string());
        }
        return engine::format("cannot lock {}: {}", file.string(), std::strerror(cause));
    }
    return DataDirLock(descriptor);
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its stale number.
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

DataDirLock::~DataDirLock() {
    // Closing the file drops the lock.
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace starmane::app
