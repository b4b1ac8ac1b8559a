/*
 * Checks how owned and worn items are written to and read from the key-value store, both through
 * the static calls of CharaterCustomization and by looking at the raw keys. The fixture's stored()
 * turns a missing key into -1, so a test can tell a key that was never written from a stored 0.
 * The mirror test adds a cloud store beside the device's own and compares what reaches each.
 */
#include "game/menus/CharaterCustomization.h"

#include "game/ads/AdConstants.h"
#include "tests/support/StoreTest.h"

#include <gtest/gtest.h>

#include <string>

namespace starmane::testing {
namespace {

using Items = CharaterCustomization::Items;

class CharaterCustomizationTest : public StoreTest {
  protected:
    // The flag is static and outlives a test, so it is cleared on both sides; otherwise the online
    // round of the mirror test would leak into the next test.
    CharaterCustomizationTest() { AdConstants::isInternetWorking = false; }
    ~CharaterCustomizationTest() override { AdConstants::isInternetWorking = false; }

    int stored(const std::string& key) { return store().getInt(key, -1); }
};

TEST_F(CharaterCustomizationTest, KeysAreTheKindNameAndTheNumber) {
    CharaterCustomization::PurchasedItem(Items::Hair, 2);
    CharaterCustomization::SetSelectedItem(Items::Tails, 4);
    EXPECT_EQ(stored("Char_CustomizationHair2"), 1);
    EXPECT_EQ(stored("Item_Tails"), 4);
    EXPECT_TRUE(CharaterCustomization::IsItemPurchased(Items::Hair, 2));
    EXPECT_FALSE(CharaterCustomization::IsItemPurchased(Items::Hair, 3));
    EXPECT_EQ(CharaterCustomization::GetSelectedItem(Items::Tails), 4);
    // No worn number was stored for Hair and hair 0 was never bought, so isWorn has to weigh
    // ownership as well as the number.
    EXPECT_FALSE(CharaterCustomization::isWorn(Items::Hair, 0)) << "worn, but not owned";
    // Written at once: a crash right after keeps them.
    bool saved = false;
    // The purchase must already be among the committed entries, without the test asking for a
    // save.
    for (const auto& entry : committed()) saved |= entry.key == "Char_CustomizationHair2";
    EXPECT_TRUE(saved);
}

// The starters are given once, to a store that never had them; a store that has the starter
// mane keeps everything as it is.
TEST_F(CharaterCustomizationTest, TheStarterSet) {
    CharaterCustomization::StarterSet();
    for (const Items kind : CharaterCustomization::Kinds) {
        const std::string name(CharaterCustomization::kindName(kind));
        EXPECT_EQ(stored("Char_Customization" + name + "0"), 1) << name;
        EXPECT_EQ(stored("Item_" + name), 0) << name;
        EXPECT_TRUE(CharaterCustomization::isWorn(kind, 0)) << name;
    }

    // Owning hair 0 is enough to count as started: wings 3 stays worn, and neither wings 0 nor a
    // worn hair number is added, so both read -1.
    store().deleteAll();
    store().setInt("Char_CustomizationHair0", 1);
    store().setInt("Item_Wings", 3);
    CharaterCustomization::StarterSet();
    EXPECT_EQ(stored("Item_Wings"), 3);
    EXPECT_EQ(stored("Char_CustomizationWings0"), -1);
    EXPECT_EQ(stored("Item_Hair"), -1);
}

// A stored worn number that names no item of its kind is item 0.
TEST_F(CharaterCustomizationTest, AnOutOfRangeWornNumberIsItemZero) {
    struct Case {
        Items kind;
        int stored;
        int worn;
    };
    // Each kind has its own upper limit: horns 5 is kept and 6 becomes 0, while skins run up to
    // 18.
    for (const Case& c :
         {Case{Items::Horns, 5, 5}, Case{Items::Horns, 6, 0}, Case{Items::Horns, -1, 0},
          Case{Items::Skins, 18, 18}, Case{Items::Skins, 19, 0}, Case{Items::Bands, 1000000, 0}}) {
        store().setInt("Item_" + std::string(CharaterCustomization::kindName(c.kind)), c.stored);
        EXPECT_EQ(CharaterCustomization::wornItem(c.kind), c.worn) << c.stored;
    }
}

// Owned and worn items reach the cloud store only while its mirror is on and the device online.
TEST_F(CharaterCustomizationTest, TheCloudMirror) {
    struct Case {
        int savePrefab;
        bool online;
        bool mirrored;
    };
    for (const Case& c : {Case{0, false, false}, Case{0, true, false}, Case{1, false, false},
                          Case{1, true, true}}) {
        SCOPED_TRACE(std::to_string(c.savePrefab) + (c.online ? " online" : " offline"));
        // Clearing the store also drops "SavePrefab", so the switch has to be written after this
        // and before the purchase.
        store().deleteAll();
        engine::KeyValueStore& cloud = addCloudStore();
        store().setInt("SavePrefab", c.savePrefab);
        AdConstants::isInternetWorking = c.online;
        CharaterCustomization::PurchasedItem(Items::Wings, 3);
        CharaterCustomization::SetSelectedItem(Items::Wings, 3);
        EXPECT_EQ(stored("Char_CustomizationWings3"), 1) << "kept on the device in any case";
        EXPECT_EQ(stored("Item_Wings"), 3);
        EXPECT_EQ(cloud.getInt("Char_CustomizationWings3", -1), c.mirrored ? 1 : -1);
        EXPECT_EQ(cloud.getInt("Item_Wings", -1), c.mirrored ? 3 : -1);
    }
}

}  // namespace
}  // namespace starmane::testing
