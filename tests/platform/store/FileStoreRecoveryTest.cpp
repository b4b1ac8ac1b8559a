/*
 * Turns files that cannot serve as a store into test cases: plain garbage, damaged stores, other
 * programs' databases and stores with an unexpected layout. Each writer runs against a fresh
 * temporary folder and closes its database before returning, so the tests can snapshot the bytes
 * and compare them after the call. Opening must move the file aside unchanged and give an empty,
 * working store, while reading must only report the damage and leave the folder as it was.
 */
#include "platform/store/FileStore.h"

#include "platform/store/Sqlite.h"
#include "platform/store/SqliteStoreBackend.h"
#include "tests/engine/store/LogCapture.h"
#include "tests/platform/store/StoreFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>

namespace platform {
namespace {

namespace fs = std::filesystem;
using starmane_test::holdsBytes;
using starmane_test::readBytes;
using starmane_test::TempDir;
using starmane_test::writeBytes;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

// Appends with += because / would add a path separator: "progress.db" and "-wal" must give
// "progress.db-wal".
fs::path withSuffix(fs::path file, const char* suffix) {
    return file += suffix;
}

void writeGarbageText(const fs::path& file) {
    writeBytes(file, "These are a player's notes, not a database.\n");
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
void writeRandomBytes(const fs::path& file) {
    std::mt19937 random(7);
    std::string bytes(8192, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random());
    writeBytes(file, bytes);
}

// A real store large enough to span many pages.
void writeRealStore(const fs::path& file) {
    auto store = platform::openFileStore(file).store;
    // The values alone take 500 * 100 = 50,000 bytes, over twelve pages of 4096, so the damage
    // done by the callers falls inside real content.
    for (int i = 0; i < 500; ++i)
        store->setString("key" + std::to_string(i), std::string(100, 'v'));
    store->save();
}

void writeTruncatedStore(const fs::path& file) {
    writeRealStore(file);
    // The first page survives the cut, so the file still starts with a valid SQLite header.
    fs::resize_file(file, fs::file_size(file) / 2);
}

// The third page, a page of the entries table, overwritten.
void writeScribbledStore(const fs::path& file) {
    constexpr std::size_t kPageSize = 4096;
    writeRealStore(file);
    auto bytes = readBytes(file);
    // Page three covers bytes 8192 to 12287. The replacement has the same length, so the file size
    // and the header stay right and only the content is broken.
    bytes.replace(2 * kPageSize, kPageSize, std::string(kPageSize, '\x5a'));
    writeBytes(file, bytes);
}

void writeForeignDatabase(const fs::path& file) {
    auto db = sqlite::Database::open(file);
    db.execute(
        "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
    db.execute("PRAGMA application_id = 42");
}

// SQLite leaves application_id at 0 when nobody sets it, as in a new database, so the table is
// what tells this file from an empty one.
void writeForeignDatabaseWithoutId(const fs::path& file) {
    auto db = sqlite::Database::open(file);
    db.execute("CREATE TABLE notes (text TEXT)");
}

// Everything but the extra table comes from a real store, so that table alone must make the file
// unusable.
void writeStoreWithStrangeTables(const fs::path& file) {
    writeRealStore(file);
    auto db = sqlite::Database::open(file);
    db.execute("CREATE TABLE other (x)");
}

void writeStoreWithUnknownSchema(const fs::path& file) {
    writeRealStore(file);
    auto db = sqlite::Database::open(file);
    // 0 is also what SQLite reports for a database whose version was never set, but here the
    // tables already exist.
    db.execute("PRAGMA user_version = 0");
}

// Another program's database in WAL mode, its latest rows still only in the -wal file.
void writeForeignDatabaseWithLog(const fs::path& file) {
    auto db = sqlite::Database::open(file);
    db.execute("PRAGMA journal_mode = WAL");
    db.execute("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me')");
    // SQLite normally folds the log into the database and deletes it when the last connection
    // closes. This must be set before db is destroyed, or no -wal file would be left.
    db.keepLogOnClose(true);
}

struct UnusableFileCase {
    const char* name;
    void (*write)(const fs::path& file);
};

std::ostream& operator<<(std::ostream& out, const UnusableFileCase& c) {
    return out << c.name;
}

// The dir member must stay declared before file, which is built from it.
class UnusableFileTest : public ::testing::TestWithParam<UnusableFileCase> {
  protected:
    TempDir dir;
    fs::path file = dir / "progress.db";
};

TEST_P(UnusableFileTest, IsMovedAsideWhole) {
    GetParam().write(file);
    const auto original = readBytes(file);
    const auto originalLog = readBytes(withSuffix(file, "-wal"));
    // Starts after the writer has run, so the one error expected below belongs to the open.
    starmane_test::LogCapture log;

    const auto opened = openFileStore(file);

    ASSERT_NE(opened.store, nullptr) << opened.error;
    // MatchesRegex must match the whole name: eight digits, a T and six digits, with nothing after
    // them.
    EXPECT_THAT(opened.setAside.filename().string(),
                MatchesRegex("progress\\.db\\.corrupt-[0-9]{8}T[0-9]{6}"));
    EXPECT_TRUE(holdsBytes(opened.setAside, original));
    EXPECT_TRUE(holdsBytes(withSuffix(opened.setAside, "-wal"), originalLog));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr(file.string()));
    EXPECT_THAT(log.errors[0], HasSubstr(opened.setAside.string()));
}

// Each file in the folder with its bytes.
std::map<std::string, std::string> folderContents(const fs::path& folder) {
    // The map sorts by name, so the unspecified order of directory_iterator cannot make two equal
    // folders differ.
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = readBytes(entry.path());
    }
    return contents;
}

TEST_P(UnusableFileTest, IsReportedAndLeftAsFoundWhenOnlyRead) {
    GetParam().write(file);
    const auto before = folderContents(dir.path());

    const auto read = readFileStore(file);

    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_THAT(std::get<std::string>(read), HasSubstr(file.string() + "\" is damaged"));
    // Comparing the whole folder also catches a side file, such as a -wal, that reading might
    // create or remove.
    EXPECT_EQ(folderContents(dir.path()), before);
}

TEST_P(UnusableFileTest, IsReplacedByAWorkingEmptyStore) {
    GetParam().write(file);
    {
        auto store = openFileStore(file).store;
        ASSERT_NE(store, nullptr);
        // In the case with a log, this would also show a new store picking up rows from an old
        // -wal left under its name.
        EXPECT_THAT(store->entries(), IsEmpty());
        store->setInt("Coins", 5);
        ASSERT_TRUE(store->save());
    }
    EXPECT_EQ(starmane_test::openStore(file)->getInt("Coins"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(UnusableFileCase{"GarbageText", writeGarbageText},
                      UnusableFileCase{"RandomBytes", writeRandomBytes},
                      UnusableFileCase{"TruncatedStore", writeTruncatedStore},
                      UnusableFileCase{"ScribbledStore", writeScribbledStore},
                      UnusableFileCase{"ForeignDatabase", writeForeignDatabase},
                      UnusableFileCase{"ForeignDatabaseWithoutId", writeForeignDatabaseWithoutId},
                      UnusableFileCase{"StoreWithStrangeTables", writeStoreWithStrangeTables},
                      UnusableFileCase{"StoreWithUnknownSchema", writeStoreWithUnknownSchema},
                      UnusableFileCase{"ForeignDatabaseWithLog", writeForeignDatabaseWithLog}),
    [](const auto& info) { return std::string(info.param.name); });

// SQLite looks for a log named after the database it opens. The row exists only in the log, so it
// can be read here only if the log was moved along and renamed to match.
TEST(FileStoreRecoveryTest, SetAsideDatabaseKeepsItsLoggedRows) {
    const TempDir dir;
    const auto file = dir / "progress.db";
    writeForeignDatabaseWithLog(file);

    const auto aside = openFileStore(file).setAside;

    auto db = sqlite::Database::open(aside);
    EXPECT_EQ(sqlite::queryText(db, "SELECT text FROM notes"), "keep me");
}

// The timestamp in the name counts whole seconds, and both opens can fall within the same one, so
// the time alone cannot keep the names apart.
TEST(FileStoreRecoveryTest, EachUnusableFileGetsItsOwnName) {
    const TempDir dir;
    const auto file = dir / "progress.db";
    writeBytes(file, "first");
    const auto first = openFileStore(file).setAside;
    // The result of the first open was a temporary, so its store is already closed when this
    // overwrites the path.
    writeBytes(file, "second");
    const auto second = openFileStore(file).setAside;

    EXPECT_NE(first, second);
    EXPECT_TRUE(holdsBytes(first, "first"));
    EXPECT_TRUE(holdsBytes(second, "second"));
}

}  // namespace
}  // namespace platform
