/*
 * Checks what a store keeps on disk and where it refuses to open. The usual path is to change
 * entries in memory, save, let the store go out of scope to close it, then open the same path
 * again and compare, so that the values seen must come from the file. Lists of entries are
 * compared in key order. The last part prepares places where no store can be opened and checks
 * that the error names the reason and nothing on disk has changed.
 */
#include "platform/store/FileStore.h"

#include "platform/store/Sqlite.h"
#include "platform/store/SqliteStoreBackend.h"
#include "tests/engine/store/LogCapture.h"
#include "tests/platform/store/StoreFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <limits>

namespace platform {
namespace {

using engine::StoreEntry;
using starmane_test::openStore;
using starmane_test::TempDir;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each test gets its own folder, and reopen() always uses the same path in it. Drop the previous
// store before calling it when the test must prove that data reached the disk. The dir member must
// come before file, which is built from it.
class FileStoreTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::KeyValueStore> reopen() { return openStore(file); }

    TempDir dir;
    std::filesystem::path file = dir / "progress.db";
};

void write(engine::KeyValueStore& store, const StoreEntry& entry) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // The branches need if constexpr because the lambda is compiled once per value type,
            // and setInt with a string would not compile. A type added to the variant needs its
            // own line here, since a value that matches none is skipped silently.
            if constexpr (std::is_same_v<T, int>) store.setInt(entry.key, value);
            if constexpr (std::is_same_v<T, float>) store.setFloat(entry.key, value);
            if constexpr (std::is_same_v<T, std::string>) store.setString(entry.key, value);
        },
        entry.value);
}

// Keys and values that would break a store that quoted its SQL by hand or lost types.
std::vector<StoreEntry> oddEntries() {
    // Strings with an inner zero byte are given their length, 10 and 3, because the constructor
    // would otherwise stop at the zero. "SKINS3" and "Skins3" differ only in case and must stay
    // two entries.
    std::vector<StoreEntry> entries{
        {"", 1},
        {"plain", 2},
        {"with space", 3},
        {"quote'single", 4},
        {"quote\"double", 5},
        {"'; DROP TABLE entries; --", 6},
        {"semi;colon", 7},
        {"ünïcödé 独角兽 🦄", 8},
        {std::string("nul\0inside", 10), 9},
        {"SKINS3", 10},
        {"Skins3", 11},
        {"int min", INT_MIN},
        {"int max", INT_MAX},
        {"float tenth", 0.1f},
        {"float max", FLT_MAX},
        {"float tiny", std::numeric_limits<float>::denorm_min()},
        {"float infinity", -std::numeric_limits<float>::infinity()},
        {"text empty", std::string()},
        {"text sql", std::string("x'); DELETE FROM entries; --")},
        {"text unicode", std::string("Étoile ✨ 星")},
        {"text nul", std::string("a\0b", 3)},
        {"text long", std::string(100'000, 'z')},
        {"text digits", std::string("42")},
    };
    // std::string compares bytes as unsigned, so the empty key comes first and keys starting with
    // non-ASCII characters come last.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.key < b.key; });
    return entries;
}

TEST_F(FileStoreTest, OddKeysAndValuesSurviveReopening) {
    const auto expected = oddEntries();
    {
        auto store = reopen();
        for (const auto& entry : expected) write(*store, entry);
        ASSERT_TRUE(store->save());
    }
    auto store = reopen();
    // The store's list is not sorted here, so this also checks that entries() returns keys in byte
    // order.
    EXPECT_EQ(store->entries(), expected);
    // Each fallback differs from the stored value, so getting it back proves the lookup missed:
    // keys are case-sensitive, the text "42" is not read as an int, and an int is read neither as
    // text nor as a float.
    EXPECT_EQ(store->getInt("skins3", -1), -1);
    EXPECT_EQ(store->getInt("text digits", -1), -1);
    EXPECT_EQ(store->getString("int max", "none"), "none");
    EXPECT_EQ(store->getFloat("plain", -1.f), -1.f);
}

// What --dump-store reads: the saved entries, also while a game holds the store open, and no
// file made beside the store.
TEST_F(FileStoreTest, ReadingOnlySeesWhatWasSavedAndMakesNoFiles) {
    const auto listing = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto readAll = [this] {
        auto read = readFileStore(file);
        // The message is evaluated only when the check fails, which is when the variant holds the
        // error string. The std::get after it then throws and ends the test.
        EXPECT_TRUE(std::holds_alternative<std::vector<StoreEntry>>(read))
            << std::get<std::string>(read);
        auto entries = std::get<std::vector<StoreEntry>>(read);
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.key < b.key; });
        return entries;
    };
    // With no file yet, reading gives an empty list rather than an error, and must not create the
    // file.
    EXPECT_THAT(readAll(), IsEmpty());
    EXPECT_THAT(listing(), IsEmpty());
    {
        auto store = reopen();
        for (const auto& entry : oddEntries()) write(*store, entry);
        ASSERT_TRUE(store->save());
        // Set after the save and still pending, so the read below must not show it.
        store->setInt("unsaved", 1);
        // An open store may keep side files of its own, so the names are recorded now instead of
        // being fixed in the test.
        const auto whileOpen = listing();
        EXPECT_EQ(readAll(), oddEntries());
        EXPECT_EQ(listing(), whileOpen);
    }
    const auto closed = listing();
    // Closing must leave the database file alone, with no log beside it.
    EXPECT_EQ(closed, std::vector<std::string>{"progress.db"});
    EXPECT_EQ(readAll(), oddEntries());
    EXPECT_EQ(listing(), closed);
}

TEST_F(FileStoreTest, DeletesReachTheFile) {
    {
        auto store = reopen();
        for (const auto& entry : oddEntries()) write(*store, entry);
        ASSERT_TRUE(store->save());
        store->deleteKey("'; DROP TABLE entries; --");
        store->deleteKey("");
        ASSERT_TRUE(store->save());
    }
    {
        auto store = reopen();
        EXPECT_FALSE(store->hasKey("'; DROP TABLE entries; --"));
        EXPECT_FALSE(store->hasKey(""));
        // Of the 23 odd entries, two were deleted, which leaves 21.
        EXPECT_EQ(store->entries().size(), oddEntries().size() - 2);
        // Both changes go into one save, which must clear the old entries without losing the key
        // set afterwards.
        store->deleteAll();
        store->setInt("after", 1);
        ASSERT_TRUE(store->save());
    }
    EXPECT_EQ(reopen()->entries(), (std::vector<StoreEntry>{{"after", 1}}));
}

TEST_F(FileStoreTest, UnsavedChangesAreNotOnDisk) {
    {
        auto store = reopen();
        store->setInt("saved", 1);
        ASSERT_TRUE(store->save());
        // Leaves one addition and one deletion pending, so closing the store must drop both kinds
        // of change.
        store->setInt("unsaved", 2);
        store->deleteKey("saved");
    }
    EXPECT_EQ(reopen()->entries(), (std::vector<StoreEntry>{{"saved", 1}}));
}

TEST_F(FileStoreTest, SaveThatCannotCommitKeepsItsChanges) {
    auto store = reopen();
    store->setInt("Coins", 10);
    ASSERT_TRUE(store->save());
    store->setInt("Coins", 20);
    store->setString("Name", "Star");
    {
        // Another connection holds the write lock, as a second copy of the game could.
        auto other = sqlite::Database::open(file);
        // IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait for the first
        // write and let the save through.
        other.execute("BEGIN IMMEDIATE");
        starmane_test::LogCapture log;
        EXPECT_FALSE(store->save());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_THAT(log.errors[0], HasSubstr(file.string()));
        // The failed save must leave the store dirty, as the retry below has to write the same
        // changes without their being set again.
        EXPECT_TRUE(store->dirty());
        other.execute("ROLLBACK");
    }
    ASSERT_TRUE(store->save());
    // Closes the store first, so that 20 rather than the earlier 10 must come from the file.
    store.reset();
    auto reopened = reopen();
    EXPECT_EQ(reopened->getInt("Coins"), 20);
    EXPECT_EQ(reopened->getString("Name"), "Star");
}

TEST_F(FileStoreTest, CreatesMissingDataFolders) {
    const auto nested = dir / "a" / "b" / "progress.db";
    {
        auto store = openStore(nested);
        store->setInt("x", 1);
        ASSERT_TRUE(store->save());
    }
    EXPECT_EQ(openStore(nested)->getInt("x"), 1);
}

// SQLite accepts a file of zero bytes as an empty database, so this one can be filled like a new
// store.
TEST_F(FileStoreTest, EmptyFileBecomesAStore) {
    starmane_test::writeBytes(file, "");
    auto store = reopen();
    ASSERT_NE(store, nullptr);
    EXPECT_THAT(store->entries(), IsEmpty());
    store->setInt("x", 1);
    EXPECT_TRUE(store->save());
}

// Places where no store can be opened, and that must be left exactly as they are.
struct UnusablePlaceCase {
    const char* name;
    // Must leave exactly one item at the top of the folder, because the test counts the items
    // afterwards.
    void (*prepare)(const TempDir& dir);
    // Relative to the temporary folder. "file/progress.db" lies below a plain file, so its parent
    // folder cannot be created.
    const char* path;
    // Only a part of the error text, matched as a substring.
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const UnusablePlaceCase& c) {
    return out << c.name;
}

class UnusablePlaceTest : public ::testing::TestWithParam<UnusablePlaceCase> {};

TEST_P(UnusablePlaceTest, GivesAnErrorAndTouchesNothing) {
    const TempDir dir;
    GetParam().prepare(dir);
    const auto file = dir / GetParam().path;
    const auto before = starmane_test::readBytes(file);

    const auto opened = openFileStore(file);

    EXPECT_EQ(opened.store, nullptr);
    EXPECT_THAT(opened.error, HasSubstr(GetParam().reason));
    EXPECT_TRUE(opened.setAside.empty());
    EXPECT_TRUE(starmane_test::holdsBytes(file, before));
    // The count of 1 is the item made by prepare, so a copy set aside or a new log file would make
    // it fail.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

void makePlainFile(const TempDir& dir) {
    starmane_test::writeBytes(dir / "file", "not a folder");
}

void makeFolder(const TempDir& dir) {
    std::filesystem::create_directory(dir / "progress.db");
}

// A later schema may add tables; it is still the player's progress, not a foreign file.
void makeNewerStore(const TempDir& dir) {
    auto db = sqlite::Database::open(dir / "progress.db");
    db.execute(
        "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    // The store's own application id marks the file as ours. Without it, this would be a foreign
    // database like those that get moved aside.
    const auto ours =
        "PRAGMA application_id = " + std::to_string(SqliteStoreBackend::kApplicationId);
    db.execute(ours.c_str());
    db.execute("CREATE TABLE achievements (name TEXT)");
    // The higher version is what protects the file: an unknown table in a store of the current
    // version gets it moved aside, so the version has to be judged before the tables.
    db.execute("PRAGMA user_version = 2");
}

INSTANTIATE_TEST_SUITE_P(Places, UnusablePlaceTest,
                         ::testing::Values(UnusablePlaceCase{"FolderIsAFile", makePlainFile,
                                                             "file/progress.db", "cannot create"},
                                           UnusablePlaceCase{"StoreIsAFolder", makeFolder,
                                                             "progress.db", "cannot open"},
                                           UnusablePlaceCase{"NewerVersion", makeNewerStore,
                                                             "progress.db", "newer version"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
