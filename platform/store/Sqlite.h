#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A thin RAII layer over the SQLite C API. Failures throw, so the store's code reads as the
// steps it takes; the store turns them back into results at its edges.
namespace platform::sqlite {

class Failure : public std::runtime_error {
  public:
    Failure(int code, const std::string& message);
    // SQLite's primary result code, to tell a damaged file from one that cannot be reached.
    int code() const { return code_; }
    bool damagedFile() const;

  private:
    int code_;
};

class Database {
  public:
    // Opens or creates the file for reading and writing.
    static Database open(const std::filesystem::path& file);
    // Opens an existing file for reading only: nothing is written, not even the companion
    // files of its write-ahead log when it has no log.
    static Database openReadOnly(const std::filesystem::path& file);

    sqlite3* get() const { return handle_.get(); }
    // Runs fixed SQL text that takes no parameters.
    void execute(const char* sql);
    // Throws when a SQLite call on this connection did not return `expected`.
    void check(int result, int expected) const;
    bool inTransaction() const;
    bool readOnly() const;
    // Leaves a write-ahead log in place on close, so a file that is not ours stays as found.
    void keepLogOnClose(bool keep);

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    explicit Database(sqlite3* db) : handle_(db) {}
    static Database openWith(const char* name, int flags);
    std::unique_ptr<sqlite3, Closer> handle_;
};

// A prepared statement; the Database it was prepared on must stay in place while it lives.
class Statement {
  public:
    Statement(Database& db, std::string_view sql);

    void bind(int index, std::int64_t value);
    void bind(int index, double value);
    void bind(int index, std::string_view text);
    // Steps once: true when a row is ready to be read, false when the statement is done.
    bool step();
    // Runs to completion and makes the statement ready for new parameters.
    void run();
    void reset();

    int columnType(int column) const;
    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

  private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    Database* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

// The first column of the first row of fixed SQL text, such as a pragma's value.
std::int64_t queryInt(Database& db, const char* sql);
std::string queryText(Database& db, const char* sql);

}  // namespace platform::sqlite
