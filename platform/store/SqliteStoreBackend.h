#pragma once

#include "engine/store/StoreBackend.h"
#include "platform/store/Sqlite.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Why a file could not be opened as a store.
struct StoreOpenFailure {
    // A damaged file or another program's database, which may be set aside and replaced.
    // Otherwise the file must be left alone: it cannot be reached or written, or a newer
    // version of the game wrote it.
    bool replaceable = false;
    std::string reason;
};

// The store's values in one SQLite table. Write-ahead logging with synchronous=NORMAL keeps
// every completed commit through a crash of the process, and each commit is one transaction.
class SqliteStoreBackend final : public engine::StoreBackend {
  public:
    // Marks the file as ours ("STMN"), so another program's database is recognized.
    static constexpr std::int64_t kApplicationId = 0x53544D4E;
    static constexpr std::int64_t kSchemaVersion = 1;

    // Opens the store in `file`, setting up a missing or empty file as a new store.
    static std::variant<std::unique_ptr<SqliteStoreBackend>, StoreOpenFailure> open(
        const std::filesystem::path& file);
    // The entries of an existing store, read without writing anything. Any file that open()
    // would not take as it is, a damaged one included, is a failure.
    static std::variant<std::vector<engine::StoreEntry>, StoreOpenFailure> readOnly(
        const std::filesystem::path& file);

    std::vector<engine::StoreEntry> loadAll() override;
    std::optional<engine::StoreError> commit(const engine::StoreChanges& changes) override;
    std::string describe() const override { return file_.string(); }

  private:
    SqliteStoreBackend(std::filesystem::path file, sqlite::Database db);
    void apply(const engine::StoreChanges& changes);
    std::optional<engine::StoreEntry> readEntry() const;
    void rollBack() noexcept;

    std::filesystem::path file_;
    sqlite::Database db_;
    sqlite::Statement begin_;
    sqlite::Statement commit_;
    sqlite::Statement rollback_;
    sqlite::Statement selectAll_;
    sqlite::Statement upsert_;
    sqlite::Statement deleteOne_;
    sqlite::Statement deleteAll_;
};

}  // namespace platform
