/*
 * Exercises KeyValueStore against a backend held in memory, so both what the store answers and
 * what it has saved can be checked. Setters and deletes change the store's own view at once but
 * reach the backend only through save(), which hands over the collected changes as one commit. A
 * failed commit leaves those changes pending for the next save. FakeBackend can be told to fail
 * and remembers each successful commit; the fixture keeps a pointer to it after the store has
 * taken ownership.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/store/MemoryStoreBackend.h"
#include "tests/engine/store/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A memory backend that records what each save handed it and can be made to fail.
class FakeBackend final : public StoreBackend {
  public:
    std::vector<StoreEntry> loadAll() override { return memory.loadAll(); }
    std::optional<StoreError> commit(const StoreChanges& changes) override {
        // Failing comes first, so a refused commit is neither recorded nor applied. The size of
        // commits therefore counts only the successful ones.
        if (failing) return StoreError{"disk is full"};
        commits.push_back(changes);
        return memory.commit(changes);
    }
    std::string describe() const override { return "the fake store"; }

    MemoryStoreBackend memory;
    std::vector<StoreChanges> commits;
    bool failing = false;
};

class KeyValueStoreTest : public ::testing::Test {
  protected:
    KeyValueStoreTest() {
        auto owned = std::make_unique<FakeBackend>();
        // The plain pointer must be taken before the move, which leaves owned empty. The store
        // owns the backend, so the pointer is valid only as long as the store lives.
        backend = owned.get();
        store = std::make_unique<KeyValueStore>(std::move(owned));
    }

    // Reads the backend directly, past the store, and so shows what has really been saved.
    std::vector<StoreEntry> committed() const { return backend->memory.committed(); }

    FakeBackend* backend;
    std::unique_ptr<KeyValueStore> store;
};

// One row holds a stored value and the answer of each getter. Where the types differ, the expected
// answer is the fallback passed in the test.
struct TypedReadCase {
    const char* name;
    StoreValue stored;
    int expectedInt;
    float expectedFloat;
    std::string expectedString;
};

class TypedReadTest : public KeyValueStoreTest,
                      public ::testing::WithParamInterface<TypedReadCase> {};

// Only the getter of the stored type sees the value; the others give their fallback.
TEST_P(TypedReadTest, OnlyTheStoredTypeIsRead) {
    const auto& param = GetParam();
    // The lambda is compiled once for each type the variant can hold, and if constexpr leaves only
    // the matching setter in each version.
    std::visit(
        [this](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int>) store->setInt("key", value);
            if constexpr (std::is_same_v<T, float>) store->setFloat("key", value);
            if constexpr (std::is_same_v<T, std::string>) store->setString("key", value);
        },
        param.stored);
    // The fallbacks match no stored value, so a fallback cannot be mistaken for a real read.
    EXPECT_EQ(store->getInt("key", -7), param.expectedInt);
    EXPECT_EQ(store->getFloat("key", -7.5f), param.expectedFloat);
    EXPECT_EQ(store->getString("key", "fallback"), param.expectedString);
    // hasKey does not look at the type, so it is true even where two of the getters fell back.
    EXPECT_TRUE(store->hasKey("key"));
}

// The ZeroInt row shows that a stored 0 is a real value and not a missing key. The last argument
// names each case after its row, which keeps failures readable.
INSTANTIATE_TEST_SUITE_P(
    Types, TypedReadTest,
    ::testing::Values(TypedReadCase{"Int", 42, 42, -7.5f, "fallback"},
                      TypedReadCase{"Float", 2.5f, -7, 2.5f, "fallback"},
                      TypedReadCase{"String", std::string("42"), -7, -7.5f, "42"},
                      TypedReadCase{"EmptyString", std::string(), -7, -7.5f, ""},
                      TypedReadCase{"ZeroInt", 0, 0, -7.5f, "fallback"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, MissingKeysGiveTheFallbackOrTheDefault) {
    EXPECT_FALSE(store->hasKey("Coins"));
    // Without a second argument, the number getters fall back to zero.
    EXPECT_EQ(store->getInt("Coins"), 0);
    EXPECT_EQ(store->getInt("Coins", 100), 100);
    EXPECT_EQ(store->getFloat("Volume"), 0.f);
    EXPECT_EQ(store->getFloat("Volume", 0.8f), 0.8f);
    EXPECT_EQ(store->getString("Name"), "");
    EXPECT_EQ(store->getString("Name", "Starmane"), "Starmane");
}

TEST_F(KeyValueStoreTest, KeysAreCaseSensitive) {
    store->setInt("SKINS3", 1);
    store->setInt("Skins3", 2);
    EXPECT_EQ(store->getInt("SKINS3"), 1);
    EXPECT_EQ(store->getInt("Skins3"), 2);
    EXPECT_FALSE(store->hasKey("skins3"));
}

TEST_F(KeyValueStoreTest, ChangingTheTypeOfAKeyReplacesIt) {
    store->setInt("Level", 3);
    store->setString("Level", "three");
    // The string took the place of the int, so the int getter finds nothing of its type and gives
    // -1.
    EXPECT_EQ(store->getInt("Level", -1), -1);
    EXPECT_EQ(store->getString("Level"), "three");
}

TEST_F(KeyValueStoreTest, WritesWaitForSave) {
    store->setInt("Coins", 10);
    EXPECT_TRUE(store->dirty());
    // The backend stays empty although the store already holds the new value.
    EXPECT_TRUE(committed().empty());

    ASSERT_TRUE(store->save());
    EXPECT_FALSE(store->dirty());
    EXPECT_THAT(committed(), ElementsAre(StoreEntry{"Coins", 10}));
}

TEST_F(KeyValueStoreTest, SaveHandsOverOnlyWhatChanged) {
    store->setInt("a", 1);
    store->setInt("b", 2);
    ASSERT_TRUE(store->save());
    store->setInt("b", 3);
    // Setting an equal value leaves the key out of the changes, so the second commit carries b = 3
    // alone.
    store->setInt("a", 1);  // same value: not a change
    ASSERT_TRUE(store->save());

    ASSERT_EQ(backend->commits.size(), 2u);
    const auto& second = backend->commits[1];
    EXPECT_FALSE(second.clearAll);
    ASSERT_EQ(second.writes.size(), 1u);
    EXPECT_EQ(second.writes.begin()->first, "b");
    EXPECT_EQ(second.writes.begin()->second, StoreValue{3});
}

TEST_F(KeyValueStoreTest, SavingNothingCommitsNothing) {
    EXPECT_TRUE(store->save());
    store->setInt("a", 1);
    ASSERT_TRUE(store->save());
    EXPECT_TRUE(store->save());
    // Of the three saves only the middle one had changes. The others succeed without calling the
    // backend's commit.
    EXPECT_EQ(backend->commits.size(), 1u);
}

TEST_F(KeyValueStoreTest, DeleteKeyRemovesItAtTheNextSave) {
    store->setInt("a", 1);
    store->setInt("b", 2);
    ASSERT_TRUE(store->save());

    store->deleteKey("a");
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_EQ(store->getInt("a", -1), -1);
    // The store already hides "a", but the backend keeps both entries until the save.
    EXPECT_EQ(committed().size(), 2u);
    ASSERT_TRUE(store->save());
    EXPECT_THAT(committed(), ElementsAre(StoreEntry{"b", 2}));
}

TEST_F(KeyValueStoreTest, DeletingAMissingKeyIsNoChange) {
    store->deleteKey("never set");
    EXPECT_FALSE(store->dirty());
}

TEST_F(KeyValueStoreTest, DeleteAllThenWritesKeepsOnlyTheNewWrites) {
    store->setInt("old", 1);
    ASSERT_TRUE(store->save());

    store->setInt("dropped", 2);
    // This drops the unsaved "dropped" along with the saved "old". Only writes made after it
    // survive.
    store->deleteAll();
    store->setInt("new", 3);
    EXPECT_FALSE(store->hasKey("old"));
    ASSERT_TRUE(store->save());

    EXPECT_THAT(committed(), ElementsAre(StoreEntry{"new", 3}));
    ASSERT_EQ(backend->commits.size(), 2u);
    // The commit carries both the clear and the write of "new". The backend must clear first, or
    // the new entry would be lost with the old ones.
    EXPECT_TRUE(backend->commits[1].clearAll);
}

TEST_F(KeyValueStoreTest, FailedSaveKeepsEveryChangeForTheNextSave) {
    store->setInt("kept", 1);
    store->setInt("gone", 2);
    ASSERT_TRUE(store->save());

    store->deleteKey("gone");
    store->setString("Name", "Star");
    backend->failing = true;
    {
        // The capture lives only in this block, which holds nothing but the failing save and its
        // checks.
        starmane_test::LogCapture log;
        EXPECT_FALSE(store->save());
        // One failed save logs one error, which names the backend through describe() and repeats
        // the reason it returned.
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_THAT(log.errors[0], HasSubstr("the fake store"));
        EXPECT_THAT(log.errors[0], HasSubstr("disk is full"));
    }
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(store->getString("Name"), "Star");
    // The backend still has the old state: "gone" is not deleted and "Name" is not there.
    EXPECT_THAT(committed(), ElementsAre(StoreEntry{"gone", 2}, StoreEntry{"kept", 1}));

    backend->failing = false;
    ASSERT_TRUE(store->save());
    EXPECT_FALSE(store->dirty());
    // The retry applies both the delete and the write. "Name" is listed before "kept" because
    // capital letters sort before small ones.
    EXPECT_THAT(committed(),
                ElementsAre(StoreEntry{"Name", std::string("Star")}, StoreEntry{"kept", 1}));
}

TEST_F(KeyValueStoreTest, FailedDeleteAllIsRetriedWithTheWritesAfterIt) {
    store->setInt("old", 1);
    ASSERT_TRUE(store->save());
    backend->failing = true;
    store->deleteAll();
    EXPECT_FALSE(store->save());
    // Written after the failed save, while the clear is still pending. The next save has to carry
    // both and apply the clear first, which leaves only "new".
    store->setInt("new", 2);
    backend->failing = false;

    ASSERT_TRUE(store->save());
    EXPECT_THAT(committed(), ElementsAre(StoreEntry{"new", 2}));
}

TEST_F(KeyValueStoreTest, EntriesAreSortedByKeyWithTheirTypes) {
    store->setString("b", "text");
    store->setFloat("c", 1.5f);
    store->setInt("a", 1);
    // The keys were set in the order b, c, a, so the result cannot be insertion order.
    EXPECT_THAT(store->entries(),
                ElementsAre(StoreEntry{"a", 1}, StoreEntry{"b", std::string("text")},
                            StoreEntry{"c", 1.5f}));
}

TEST_F(KeyValueStoreTest, NanIsRefusedAndInfinityKept) {
    store->setFloat("speed", 1.f);
    // The refused write leaves the earlier 1.0 in place. NaN is unequal even to itself, so once
    // stored it would look changed in any comparison of values.
    store->setFloat("speed", std::numeric_limits<float>::quiet_NaN());
    store->setFloat("far", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->getFloat("speed"), 1.f);
    EXPECT_TRUE(std::isinf(store->getFloat("far")));
}

TEST(KeyValueStoreOpenTest, ReadsWhatTheBackendHolds) {
    // The entries are read in during construction, and the const store shows that reading needs no
    // change to it.
    const KeyValueStore store(std::make_unique<MemoryStoreBackend>(
        std::vector<StoreEntry>{{"Coins", 5}, {"Volume", 0.5f}, {"Name", std::string("Star")}}));
    EXPECT_EQ(store.getInt("Coins"), 5);
    EXPECT_EQ(store.getFloat("Volume"), 0.5f);
    EXPECT_EQ(store.getString("Name"), "Star");
    // Loaded entries do not count as changes, so a fresh store has nothing to save.
    EXPECT_FALSE(store.dirty());
}

}  // namespace
}  // namespace engine
