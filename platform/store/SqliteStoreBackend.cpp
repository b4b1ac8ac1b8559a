/*
 * Keeps the store's entries as rows of one SQLite table, with the type of each value recorded
 * beside it. A file is judged by its contents before anything is written; only a file found empty
 * gets the table, and it must have it before the constructor runs, because the constructor
 * prepares statements that name the table. Loading turns rows back into typed values and drops
 * those that do not fit, while saving replays a set of changes inside one transaction. SQLite
 * errors travel as exceptions inside and become results or log lines at the public methods.
 */
#include "platform/store/SqliteStoreBackend.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {
namespace {

using sqlite::Database;
using sqlite::Statement;

// How each value's type is recorded next to it in the kind column.
enum class Kind : std::int64_t { Int = 1, Float = 2, Text = 3 };

// Columns count from 0 when a row is read, parameters from 1 when bound, hence the + 1 at each
// bind. The SELECT and INSERT texts must keep this order.
constexpr int kKeyColumn = 0;
constexpr int kKindColumn = 1;
constexpr int kValueColumn = 2;

// The value column has no declared type, so SQLite keeps an integer, a real or a text as it was
// bound, and the readers can check for exactly that.
constexpr const char* kCreateTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

std::vector<std::string> tableNames(Database& db) {
    // Sorted, so that comparing the list with an expected one does not depend on the order of
    // creation.
    Statement select(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
    std::vector<std::string> names;
    while (select.step()) names.push_back(select.columnText(0));
    return names;
}

StoreOpenFailure replaceable(std::string reason) {
    return {true, std::move(reason)};
}

// Judges what the file holds before anything is written to it.
std::optional<StoreOpenFailure> checkContents(Database& db) {
    const auto applicationId = sqlite::queryInt(db, "PRAGMA application_id");
    const auto tables = tableNames(db);
    // A new file has neither a mark nor tables. A file with tables but no mark goes on to the next
    // test and is refused as foreign.
    if (applicationId == 0 && tables.empty()) return std::nullopt;
    if (applicationId != SqliteStoreBackend::kApplicationId) {
        return replaceable(
            fmt::format("it is another program's database (application_id {})", applicationId));
    }
    const auto version = sqlite::queryInt(db, "PRAGMA user_version");
    // Tested before the table names, since a newer schema may have other tables and must not be
    // taken for a replaceable file. With schema 1 as ours, 2 is left alone and 0 is replaceable.
    if (version > SqliteStoreBackend::kSchemaVersion) {
        return StoreOpenFailure{
            false, fmt::format("a newer version of the game wrote it (schema {})", version)};
    }
    if (version < SqliteStoreBackend::kSchemaVersion) {
        return replaceable(fmt::format("its schema version {} is unknown", version));
    }
    if (tables != std::vector<std::string>{"entries"}) {
        return replaceable("its tables are not the store's");
    }
    // Comes last because it reads through the whole file. A sound file gives the single row "ok";
    // otherwise the first row tells of a problem.
    const auto check = sqlite::queryText(db, "PRAGMA quick_check");
    if (check != "ok") return replaceable(fmt::format("it is damaged ({})", check));
    return std::nullopt;
}

void configure(Database& db) {
    if (sqlite::queryText(db, "PRAGMA journal_mode = WAL") != "wal") {
        engine::log::warn("store: write-ahead logging is not available; using a rollback journal");
    }
    db.execute("PRAGMA synchronous = NORMAL");
    // Another running copy of the game may hold the write lock for a moment.
    db.check(sqlite3_busy_timeout(db.get(), 200), SQLITE_OK);
}

void initialize(Database& db) {
    // Built from our own constants only; pragmas take no bound parameters.
    const auto stamp =
        fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {};",
                    SqliteStoreBackend::kApplicationId, SqliteStoreBackend::kSchemaVersion);
    // The table and both stamps land together or not at all. A table left without its stamp would
    // be refused as another program's at the next start.
    db.execute("BEGIN IMMEDIATE");
    db.execute(kCreateTable);
    db.execute(stamp.c_str());
    db.execute("COMMIT");
}

// apply() picks among these overloads by the type held in the value. A new type needs an overload
// here, a Kind and a case in readValue().
void bindTyped(Statement& statement, int value) {
    statement.bind(kKindColumn + 1, static_cast<std::int64_t>(Kind::Int));
    statement.bind(kValueColumn + 1, static_cast<std::int64_t>(value));
}

void bindTyped(Statement& statement, float value) {
    statement.bind(kKindColumn + 1, static_cast<std::int64_t>(Kind::Float));
    statement.bind(kValueColumn + 1, static_cast<double>(value));
}

void bindTyped(Statement& statement, const std::string& value) {
    statement.bind(kKindColumn + 1, static_cast<std::int64_t>(Kind::Text));
    statement.bind(kValueColumn + 1, value);
}

std::optional<engine::StoreValue> readInt(const Statement& row) {
    // Without this test SQLite would convert silently: the text "abc" would read as 0.
    if (row.columnType(kValueColumn) != SQLITE_INTEGER) return std::nullopt;
    const auto value = row.columnInt(kValueColumn);
    // SQLite integers have 64 bits, so 3000000000 can be stored but is unreadable here rather than
    // wrapped.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<engine::StoreValue> readFloat(const Statement& row) {
    if (row.columnType(kValueColumn) != SQLITE_FLOAT) return std::nullopt;
    const double value = row.columnDouble(kValueColumn);
    // Narrowing a double beyond float's range is undefined, so such a value is unreadable.
    if (std::isfinite(value) && std::abs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<engine::StoreValue> readText(const Statement& row) {
    if (row.columnType(kValueColumn) != SQLITE_TEXT) return std::nullopt;
    return row.columnText(kValueColumn);
}

std::optional<engine::StoreValue> readValue(const Statement& row) {
    // The number comes from the file and may be none of the kinds; it then passes every case and
    // ends as unreadable.
    switch (static_cast<Kind>(row.columnInt(kKindColumn))) {
        case Kind::Int:
            return readInt(row);
        case Kind::Float:
            return readFloat(row);
        case Kind::Text:
            return readText(row);
    }
    return std::nullopt;
}

}  // namespace

std::variant<std::unique_ptr<SqliteStoreBackend>, StoreOpenFailure> SqliteStoreBackend::open(
    const std::filesystem::path& file) {
    try {
        auto db = Database::open(file);
        // Must precede the first read, since a refusal below closes the connection, and a last
        // close would normally fold the log into the file and delete it.
        db.keepLogOnClose(true);
        if (auto failure = checkContents(db)) return *std::move(failure);
        db.keepLogOnClose(false);
        if (db.readOnly()) return StoreOpenFailure{false, "the file cannot be written"};
        configure(db);
        // No tables at this point means a new file, as checkContents() has let it through.
        if (tableNames(db).empty()) initialize(db);
        return std::unique_ptr<SqliteStoreBackend>(new SqliteStoreBackend(file, std::move(db)));
    } catch (const sqlite::Failure& failure) {
        return StoreOpenFailure{failure.damagedFile(), failure.what()};
    }
}

std::variant<std::vector<engine::StoreEntry>, StoreOpenFailure> SqliteStoreBackend::readOnly(
    const std::filesystem::path& file) {
    try {
        auto db = Database::openReadOnly(file);
        if (auto failure = checkContents(db)) return *std::move(failure);
        // An empty file passes the check but has no table, so the constructor could not prepare
        // its statements.
        if (tableNames(db).empty()) return std::vector<engine::StoreEntry>{};
        return SqliteStoreBackend(file, std::move(db)).loadAll();
    } catch (const sqlite::Failure& failure) {
        return StoreOpenFailure{failure.damagedFile(), failure.what()};
    }
}

// The statements are prepared on the member db_, as the parameter has been moved from. db_ is
// declared before them, so it is built first and destroyed last.
SqliteStoreBackend::SqliteStoreBackend(std::filesystem::path file, Database db)
    : file_(std::move(file)),
      db_(std::move(db)),
      begin_(db_, "BEGIN IMMEDIATE"),
      commit_(db_, "COMMIT"),
      rollback_(db_, "ROLLBACK"),
      selectAll_(db_, "SELECT key, kind, value FROM entries"),
      upsert_(db_,
              "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"),
      deleteOne_(db_, "DELETE FROM entries WHERE key = ?1"),
      deleteAll_(db_, "DELETE FROM entries") {}

std::vector<engine::StoreEntry> SqliteStoreBackend::loadAll() {
    std::vector<engine::StoreEntry> entries;
    try {
        while (selectAll_.step()) {
            if (auto entry = readEntry()) entries.push_back(*std::move(entry));
        }
    } catch (const sqlite::Failure& failure) {
        engine::log::error("store: stopped reading {} after {} entries: {}", describe(),
                           entries.size(), failure.what());
    }
    // Ends the read even after a failure and readies the statement for another load.
    selectAll_.reset();
    return entries;
}

std::optional<engine::StoreEntry> SqliteStoreBackend::readEntry() const {
    auto key = selectAll_.columnText(kKeyColumn);
    auto value =
        selectAll_.columnType(kKeyColumn) == SQLITE_TEXT ? readValue(selectAll_) : std::nullopt;
    if (!value) {
        engine::log::warn("store: skipped the unreadable entry \"{}\" in {}", key, describe());
        return std::nullopt;
    }
    return engine::StoreEntry{std::move(key), *std::move(value)};
}

std::optional<engine::StoreError> SqliteStoreBackend::commit(const engine::StoreChanges& changes) {
    try {
        begin_.run();
        apply(changes);
        commit_.run();
        return std::nullopt;
    } catch (const sqlite::Failure& failure) {
        // Reached from a failure in any step, the COMMIT included, which can leave the transaction
        // open.
        rollBack();
        return engine::StoreError{failure.what()};
    }
}

void SqliteStoreBackend::apply(const engine::StoreChanges& changes) {
    // Clearing goes first, so the writes of the same set survive it.
    if (changes.clearAll) deleteAll_.run();
    for (const auto& [key, value] : changes.writes) {
        if (value) {
            upsert_.bind(kKeyColumn + 1, key);
            std::visit([this](const auto& typed) { bindTyped(upsert_, typed); }, *value);
            upsert_.run();
        } else {
            // A key without a value is a removal; removing an absent key is no error.
            deleteOne_.bind(kKeyColumn + 1, key);
            deleteOne_.run();
        }
    }
}

void SqliteStoreBackend::rollBack() noexcept {
    // BEGIN may have failed, or SQLite may have rolled back by itself; a ROLLBACK would then be an
    // error of its own.
    if (!db_.inTransaction()) return;
    try {
        rollback_.run();
    } catch (const sqlite::Failure& failure) {
        engine::log::error("store: could not roll back a failed save to {}: {}", describe(),
                           failure.what());
    }
}

}  // namespace platform
