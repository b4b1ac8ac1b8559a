/*
 * Pins down how game values are stored: their defaults, the spelling of composed keys, which
 * writers save at once and which also copy to a cloud store. The tests write through GameConstants
 * and then look at three places: the local store, its committed entries and the cloud store.
 * Copying depends on the SavePrefab value, so tests that expect a copy set it first. The last two
 * tests need no fixture, and one of them relies on there being no engine at all.
 */
#include "game/state/GameConstants.h"

#include "game/state/CloudPrefs.h"

#include "tests/support/StoreTest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using starmane::GameConstants;
namespace keys = starmane::keys;

namespace {

class GameConstantsTest : public starmane::testing::StoreTest {
  protected:
    // Looks only at what has been saved, so a key that is set in the running store but not yet
    // committed counts as absent.
    bool committedHas(const std::string& key) const {
        const auto all = committed();
        return std::any_of(all.begin(), all.end(), [&](const auto& e) { return e.key == key; });
    }
};

// Nothing is stored yet, so each value comes from its key's own default. These are not all zero: a
// new player has 1 gem, 10 coins and 3 health.
TEST_F(GameConstantsTest, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(GameConstants::getGems(), 1);
    EXPECT_EQ(GameConstants::getCoins(), 10);
    EXPECT_EQ(GameConstants::read(keys::Episode), 0);
    EXPECT_EQ(GameConstants::getCurrentAct(), 0);
    EXPECT_EQ(GameConstants::getTutorial(), 0);
    EXPECT_EQ(GameConstants::getSoundEffect(), 0);
    EXPECT_EQ(GameConstants::getSoundEffectBG(), 0);
    EXPECT_EQ(GameConstants::read(keys::UnicornHealth), 3);
    EXPECT_EQ(GameConstants::read(keys::PlayTime), "01/01/2000 00:00:00");
    EXPECT_EQ(GameConstants::read(keys::RateKey), 1);
}

// These spellings are the names under which players' progress is stored, so changing one would
// make existing values unreachable. Numbers are joined without padding or separator: gift(2, 3, 1)
// gives GIFT231.
TEST_F(GameConstantsTest, ComposedKeysUsePlainDecimals) {
    EXPECT_EQ(keys::actLocks(2), "ACTLOCKS2");
    EXPECT_EQ(keys::episodeLocks(3), "EPISODELOCKS3");
    EXPECT_EQ(keys::allLocks(0), "ALLLOCKS0");
    EXPECT_EQ(keys::skin(2), "SKINS2");
    EXPECT_EQ(keys::skin(18), "SKINS18");
    EXPECT_EQ(keys::firstTimeAct(3, 2), "FIRSTTIME32");
    EXPECT_EQ(keys::firstTimeEpisode(1), "FIRSTTIMEEPISODE1");
    EXPECT_EQ(keys::interested(4), "INTRESTED4");
    EXPECT_EQ(keys::endCutScene(4), "EndCutSceneEPISODE4");
    EXPECT_EQ(keys::gift(2, 3, 1), "GIFT231");
    EXPECT_EQ(keys::task("Rings"), "TASK_Rings");
    EXPECT_EQ(keys::taskCondition("Rings"), "TASK_CONDITION_Rings");
}

// One task name leads to two keys, TASK_Run and TASK_CONDITION_Run, so writing the condition 1
// must leave the counter at 4.
TEST_F(GameConstantsTest, TaskCounterAndConditionAreIndependent) {
    GameConstants::updateTaskConstant("Run", 4);
    GameConstants::updateTaskCondition("Run", 1);
    EXPECT_EQ(GameConstants::getTaskConstant("Run"), 4);
    EXPECT_EQ(GameConstants::getTaskCondition("Run"), 1);
    EXPECT_EQ(GameConstants::getTaskConstant("Jump"), 0);
}

// Which writers save at once and which mirror: one row per accessor.
struct WriterCase {
    const char* name;
    std::function<void()> write;
    std::string key;
    // True if the writer commits by itself; false if the value waits for a later save.
    bool saves;
    // True if the cloud store receives the same value while copying is switched on.
    bool mirrors;
};

// Saving and mirroring are independent: updateCoins saves without mirroring, updateDailyReward
// mirrors without saving, and SetBoost does neither. A new writer needs a row here with both
// answers.
TEST_F(GameConstantsTest, WritersSaveAndMirrorAsTheirTableSays) {
    const std::vector<WriterCase> cases{
        {"updateCoins", [] { GameConstants::updateCoins(7); }, "COINS_KEY", true, false},
        {"updateGems", [] { GameConstants::updateGems(7); }, "GEMS_KEY", true, true},
        {"updateActLocks", [] { GameConstants::updateActLocks(7); }, "ACTS_KEY", true, true},
        {"updateLevelLocks", [] { GameConstants::updateLevelLocks(7); }, "LevelLocks", true, true},
        {"updateDailyReward", [] { GameConstants::updateDailyReward(); }, "DailyRewards", false,
         true},
        {"updateConstant", [] { GameConstants::updateConstant("ACTLOCKS1", 7); }, "ACTLOCKS1", true,
         true},
        {"updateSoundEffect", [] { GameConstants::updateSoundEffect(1); }, "SoundEffect", true,
         false},
        {"updateSoundEffectBG", [] { GameConstants::updateSoundEffectBG(1); }, "SoundEffectBG",
         true, false},
        {"updateCurrentAct", [] { GameConstants::updateCurrentAct(7); }, "CurrentActivity", true,
         false},
        {"updateTutorial", [] { GameConstants::updateTutorial(3); }, "CurrentTut", true, true},
        {"setunlockall", [] { GameConstants::setunlockall(1); }, "unlockall", true, true},
        {"updateDance", [] { GameConstants::updateDance(7); }, "DANCE_KEY", true, false},
        {"updateEpisodeAct", [] { GameConstants::updateEpisodeAct(7); }, "CurrentEpisode", true,
         true},
        {"SetBoost", [] { GameConstants::SetBoost(2); }, "Number_of_Boosts", false, false},
        {"SetGifts", [] { GameConstants::SetGifts(1); }, "Number_of_gifts", false, false},
        {"MyFirstTime", [] { GameConstants::MyFirstTime(); }, "My_FirstTime", false, false},
        {"updateExtraConstant", [] { GameConstants::updateExtraConstant("X", 7); }, "X", true,
         false},
        {"updateTaskConstant", [] { GameConstants::updateTaskConstant("T", 7); }, "TASK_T", true,
         true},
        {"updateTaskCondition", [] { GameConstants::updateTaskCondition("T", 1); },
         "TASK_CONDITION_T", true, true},
    };
    engine::KeyValueStore& cloud = addCloudStore();
    // Copying is off until this value is nonzero, so without this line each row that expects a
    // mirror would fail.
    GameConstants::updateExtraConstant(keys::SavePrefab.name, 1);
    for (const auto& c : cases) {
        c.write();
        EXPECT_EQ(committedHas(c.key), c.saves) << c.name;
        EXPECT_EQ(cloud.hasKey(c.key), c.mirrors) << c.name;
        // The two fallbacks differ on purpose. If the key were missing from both stores, equal
        // fallbacks would look like a successful copy, whereas -1 and -2 do not match.
        EXPECT_EQ(cloud.getInt(c.key, -1) == store().getInt(c.key, -2), c.mirrors) << c.name;
        // Commits what this row may have left unsaved, so the next row starts with no pending
        // writes.
        store().save();
    }
}

// The switch is consulted at each write: 0.5 is not copied while it is 0, and 0.75 is copied once
// it is 1, with the same cloud store attached throughout.
TEST_F(GameConstantsTest, MirrorStaysIdleWhileSavePrefabIsZero) {
    engine::KeyValueStore& cloud = addCloudStore();
    GameConstants::updateGems(7);
    GameConstants::updateFloatConstant("CURRENTFILLUNICORNVALUE", 0.5f);
    EXPECT_TRUE(cloud.entries().empty());
    GameConstants::updateExtraConstant(keys::SavePrefab.name, 1);
    GameConstants::updateFloatConstant("CURRENTFILLUNICORNVALUE", 0.75f);
    EXPECT_FLOAT_EQ(cloud.getFloat("CURRENTFILLUNICORNVALUE"), 0.75f);
}

// With an engine but no cloud store, cloud() still returns an object. Its integers go to the local
// store, so GEMS_KEY reads back as 7, while its texts are discarded.
TEST_F(GameConstantsTest, WithoutACloudStoreTheMirrorRewritesTheLocalKey) {
    GameConstants::updateExtraConstant(keys::SavePrefab.name, 1);
    GameConstants::updateGems(7);
    EXPECT_EQ(GameConstants::getGems(), 7);
    starmane::ICloudPrefs* prefs = GameConstants::cloud();
    ASSERT_NE(prefs, nullptr);
    prefs->SetString("Name", "ignored");
    EXPECT_FALSE(store().hasKey("Name")) << "texts are dropped without a cloud store";
    EXPECT_EQ(prefs->GetInt("GEMS_KEY"), 7);
}

// A key that exists with the wrong type is treated like a missing one: the text under GEMS_KEY
// yields the default of 1 gem, not an error.
TEST_F(GameConstantsTest, ValuesStoredWithAnotherTypeReadAsTheDefault) {
    store().setString("GEMS_KEY", "lots");
    EXPECT_EQ(GameConstants::getGems(), 1);
}

// Uses plain TEST so that no fixture creates an engine. Writes then vanish, which is why gems
// still read 1 after 50 was written, and cloud() is null, unlike the case of an engine without a
// cloud store.
TEST(GameConstantsWithoutEngine, ReadsDefaultsAndDropsWrites) {
    ASSERT_EQ(engine::Engine::current(), nullptr);
    GameConstants::updateGems(50);
    EXPECT_EQ(GameConstants::getGems(), 1);
    EXPECT_EQ(GameConstants::cloud(), nullptr);
}

// Two entries with one name would overwrite each other's value in the store. Sorting puts equal
// names side by side, so adjacent_find reaches the end only if all names differ.
TEST(StoreKeyTable, NamesEachKeyOnce) {
    std::vector<std::string> names;
    for (const auto& key : keys::table()) {
        // The table mixes keys of different value types, so a visitor is needed to take the name
        // from whichever type an entry holds.
        std::visit([&names](const auto& k) { names.emplace_back(k.name); }, key);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

}  // namespace
