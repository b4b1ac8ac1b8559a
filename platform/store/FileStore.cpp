/*
 * Opens a key-value store kept in an SQLite file, or just reads its entries. Opening makes the
 * parent folder, then tries the backend; only a failure marked replaceable leads to moving the old
 * file away and a second try on the vacated path. Both tries end in the same helper, which turns
 * the variant into a store or an error text. Reading meets the same failure type but moves
 * nothing.
 */
#include "platform/store/FileStore.h"

#include "engine/core/Log.h"
#include "platform/store/SqliteStoreBackend.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/std.h>

#include <chrono>
#include <optional>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

using OpenResult = std::variant<std::unique_ptr<SqliteStoreBackend>, StoreOpenFailure>;

std::optional<std::string> createFolder(const fs::path& folder) {
    // A bare name such as "a.db" has an empty parent path, and asking to create that would be an
    // error.
    if (folder.empty()) return std::nullopt;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return fmt::format("cannot create the data folder {}: {}", folder, error.message());
    return std::nullopt;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    auto name = file;
    // Appends to the last name, where `/=` would start a new path component.
    name += suffix;
    return name;
}

// "<file>.corrupt-20261223T072959", or with "-2", "-3"... when that name is taken.
fs::path freeSetAsideName(const fs::path& file) {
    const auto now =
        fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
    const auto base = withSuffix(file, fmt::format(".corrupt-{:%Y%m%dT%H%M%S}", now));
    auto name = base;
    for (int attempt = 2; fs::exists(name); ++attempt) {
        // Built from the base each time, so the third name tried ends in "-3" and not "-2-3".
        name = withSuffix(base, fmt::format("-{}", attempt));
    }
    return name;
}

// Moves the file and its companions aside; nothing is deleted or overwritten.
std::optional<std::string> moveAside(const fs::path& file, const fs::path& aside) {
    // The empty suffix is the database itself. Its companions get matching names, so the old log
    // stays with its own database and cannot be taken for the new one's.
    for (const std::string_view companion : {"", "-wal", "-shm", "-journal"}) {
        const auto from = withSuffix(file, companion);
        std::error_code error;
        if (!fs::exists(from, error)) continue;
        fs::rename(from, withSuffix(aside, companion), error);
        if (error) return fmt::format("cannot move {} aside: {}", from, error.message());
    }
    return std::nullopt;
}

OpenedStore openedFrom(OpenResult& result, const fs::path& file, fs::path setAside) {
    if (auto* failure = std::get_if<StoreOpenFailure>(&result)) {
        return {nullptr, fmt::format("cannot open the store {}: {}", file, failure->reason), {}};
    }
    auto backend = std::get<std::unique_ptr<SqliteStoreBackend>>(std::move(result));
    return {std::make_unique<engine::KeyValueStore>(std::move(backend)), {}, std::move(setAside)};
}

}  // namespace

OpenedStore openFileStore(const fs::path& file) {
    if (auto error = createFolder(file.parent_path())) return {nullptr, *error, {}};
    auto result = SqliteStoreBackend::open(file);
    const auto* failure = std::get_if<StoreOpenFailure>(&result);
    if (!failure || !failure->replaceable) return openedFrom(result, file, {});

    const auto aside = freeSetAsideName(file);
    if (auto error = moveAside(file, aside)) {
        return {nullptr,
                fmt::format("the store {} is unusable ({}), and {}", file, failure->reason, *error),
                {}};
    }
    engine::log::error(
        "store: {} could not be used: {}. It was moved to {} and an empty store was started.", file,
        failure->reason, aside);
    // This assignment destroys the object `failure` points to, so its reason has to be used before
    // here.
    result = SqliteStoreBackend::open(file);
    return openedFrom(result, file, aside);
}

std::variant<std::vector<engine::StoreEntry>, std::string> readFileStore(const fs::path& file) {
    std::error_code error;
    // If the check itself fails, the backend is still tried, rather than passing the store off as
    // empty.
    if (!fs::exists(file, error) && !error) return std::vector<engine::StoreEntry>{};
    auto result = SqliteStoreBackend::readOnly(file);
    if (auto* failure = std::get_if<StoreOpenFailure>(&result)) {
        if (failure->replaceable) {
            return fmt::format("the store {} is damaged: {}; nothing was changed", file,
                               failure->reason);
        }
        return fmt::format("cannot read the store {}: {}", file, failure->reason);
    }
    return std::get<std::vector<engine::StoreEntry>>(std::move(result));
}

}  // namespace platform
