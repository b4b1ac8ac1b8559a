/*
 * Wraps SQLite connections and prepared statements in owning handles and turns error codes into
 * thrown Failures. Result codes pass through Database::check or Statement::step to one helper,
 * which takes the message from the connection. A Statement is prepared once, then bound, stepped
 * and reset for reuse; it points at its Database, which must outlive it and stay at the same
 * address.
 */
#include "platform/store/Sqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>

namespace platform::sqlite {

// Keeps the primary code, the low byte: the extended code 267 becomes 11, SQLITE_CORRUPT, so
// damagedFile() need not know the variants.
Failure::Failure(int code, const std::string& message)
    : std::runtime_error(message), code_(code & 0xff) {}

namespace {

// SQLite names a full disk "disk I/O error" when the system call behind it failed; the
// player is told what it is.
Failure failureOn(sqlite3* db, int result) {
    const bool full = (result & 0xff) == SQLITE_FULL || (db && sqlite3_system_errno(db) == ENOSPC);
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    return Failure(result, full ? fmt::format("the disk is full ({})", message) : message);
}

// "file:" form of a path, with the characters that URI reading would take for syntax escaped.
std::string fileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        // The byte is unsigned so that non-ASCII bytes compare as 0x80 and up. "50%?.db" becomes
        // "file:50%25%3F.db".
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            uri += fmt::format("%{:02X}", c);
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

}  // namespace

bool Failure::damagedFile() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB;
}

// The v2 close accepts null and, while statements remain, puts off the real close until they are
// finalized.
void Database::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

Database Database::open(const std::filesystem::path& file) {
    return openWith(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Database Database::openReadOnly(const std::filesystem::path& file) {
    // Without a log to read, the file is all there is: opened as immutable, SQLite makes no
    // -wal and -shm files beside it. With one, its index is read but never written.
    std::error_code error;
    auto log = file;
    log += "-wal";
    const auto logSize = std::filesystem::file_size(log, error);
    // A missing log sets `error` and an empty one holds nothing to read, so both count as no log.
    const bool hasLog = !error && logSize > 0;
    const std::string uri =
        fileUri(file) + (hasLog ? "?mode=ro&readonly_shm=1" : "?mode=ro&immutable=1");
    return openWith(uri.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

Database Database::openWith(const char* name, int flags) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(name, &raw, flags, nullptr);
    // SQLite can hand back a connection even when opening fails; owned from here, it is closed
    // once the throw has read its message.
    Database db(raw);
    if (result != SQLITE_OK) throw failureOn(raw, result);
    sqlite3_extended_result_codes(raw, 1);
    return db;
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(get(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
}

void Database::check(int result, int expected) const {
    if (result != expected) throw failureOn(get(), result);
}

bool Database::inTransaction() const {
    return sqlite3_get_autocommit(get()) == 0;
}

bool Database::readOnly() const {
    return sqlite3_db_readonly(get(), "main") == 1;
}

// By default the last connection to close copies the log into the database and deletes it; `keep`
// turns that off.
void Database::keepLogOnClose(bool keep) {
    check(sqlite3_db_config(get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr),
          SQLITE_OK);
}

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Statement::Statement(Database& db, std::string_view sql) : db_(&db) {
    sqlite3_stmt* raw = nullptr;
    db.check(sqlite3_prepare_v3(db.get(), sql.data(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &raw, nullptr),
             SQLITE_OK);
    statement_.reset(raw);
}

void Statement::bind(int index, std::int64_t value) {
    db_->check(sqlite3_bind_int64(statement_.get(), index, value), SQLITE_OK);
}

void Statement::bind(int index, double value) {
    db_->check(sqlite3_bind_double(statement_.get(), index, value), SQLITE_OK);
}

void Statement::bind(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, so an empty text still points somewhere.
    db_->check(sqlite3_bind_text64(statement_.get(), index, text.empty() ? "" : text.data(),
                                   text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
               SQLITE_OK);
}

// True leaves a row to read until the next step or reset. After false the caller must reset before
// binding again; on an error the message is taken first and the reset is done here.
bool Statement::step() {
    const int result = sqlite3_step(statement_.get());
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    const Failure failure = failureOn(db_->get(), result);
    reset();
    throw failure;
}

void Statement::run() {
    while (step()) {
    }
    reset();
}

// The result of sqlite3_reset repeats the last step's error, which step() already throws. Bindings
// outlast a reset, so they are set back to NULL separately.
void Statement::reset() {
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

// Ask for the type before reading the value, since a conversion can make it undefined. It also
// tells NULL from the 0 or empty text the readers give for it.
int Statement::columnType(int column) const {
    return sqlite3_column_type(statement_.get(), column);
}

std::int64_t Statement::columnInt(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Statement::columnDouble(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string Statement::columnText(int column) const {
    // The text is fetched first because that may convert the value to UTF-8, and the byte count
    // must be of that form.
    const auto* text = sqlite3_column_text(statement_.get(), column);
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column));
    return text ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
}

namespace {

// `read` must return a value of its own, because the reset ends the row it read from.
template <class Read>
auto queryFirst(Database& db, const char* sql, Read read) {
    Statement statement(db, sql);
    if (!statement.step()) throw Failure(SQLITE_ERROR, fmt::format("no result from {}", sql));
    auto value = read(statement);
    statement.reset();
    return value;
}

}  // namespace

std::int64_t queryInt(Database& db, const char* sql) {
    return queryFirst(db, sql, [](const Statement& s) { return s.columnInt(0); });
}

std::string queryText(Database& db, const char* sql) {
    return queryFirst(db, sql, [](const Statement& s) { return s.columnText(0); });
}

}  // namespace platform::sqlite
