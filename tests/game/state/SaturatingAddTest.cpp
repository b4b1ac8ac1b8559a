/*
 * Checks that counts stop at the ends of their range instead of wrapping. The compile-time checks
 * pin down saturatingAdd and its optional bounds. The store test then runs the game's own adders
 * on saved counts, and the last test covers energy bits spilling into a full count.
 */
#include "game/state/SaturatingAdd.h"

#include "game/state/GameConstants.h"
#include "game/state/HealthBits.h"
#include "game/state/UniversalHealthManger.h"
#include "tests/support/StoreTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace starmane::testing {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Adding 100 to a value 47 below the top would pass it by 53, so the result is kMax. The lower
// bound is 0 unless a third argument moves it, so 3 - 10 gives 0; a fourth argument sets the upper
// bound, so 5 + 2 gives 6.
static_assert(saturatingAdd(kMax - 47, 100) == kMax);
static_assert(saturatingAdd(3, -10) == 0);
static_assert(saturatingAdd(kMin, -1, kMin) == kMin);
static_assert(saturatingAdd(5, 2, 0, 6) == 6);

using SaturatingAddTest = StoreTest;

// Every adder of a stored count, from a count at (or past) its ends.
TEST_F(SaturatingAddTest, StoredCountsStopAtTheirEndsInsteadOfWrapping) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> stored;
        std::function<void()> add;
        const char* key;
        int expected;
    };
    const Case cases[] = {
        {"gems won at the top",
         {{"GEMS_KEY", 2147483600}},
         [] { GameConstants::addGems(100); },
         "GEMS_KEY",
         kMax},
        {"gems taken past zero",
         {{"GEMS_KEY", 40}},
         [] { GameConstants::addGems(-100); },
         "GEMS_KEY",
         0},
        {"a video counter at the top",
         {{"FromShop", kMax}},
         [] { GameConstants::addConstant("FromShop", 1); },
         "FromShop",
         kMax},
        {"a unit of energy at the top",
         {{"IsHealth_FirstTime", 1}, {"Unicon_Health", kMax}, {"Unicon_Health_Bits", 3}},
         [] { UniversalHealthManger::AddCount(); },
         "Unicon_Health",
         kMax},
        {"a bit of energy at the top",
         {{"IsHealth_FirstTime", 1}, {"Unicon_Health", kMax}, {"Unicon_Health_Bits", kMax}},
         [] { UniversalHealthManger::AddBit(); },
         "Unicon_Health",
         kMax},
        {"a bit of energy at the bottom",
         {{"IsHealth_FirstTime", 1}, {"Unicon_Health", 0}, {"Unicon_Health_Bits", kMin}},
         [] { UniversalHealthManger::SubtractBit(); },
         "Unicon_Health_Bits",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share keys, so whatever the last one stored must go before the next starting
        // values are written.
        store().deleteAll();
        for (const auto& [key, value] : c.stored) store().setInt(key, value);
        c.add();
        EXPECT_EQ(store().getInt(c.key), c.expected);
    }
}

TEST(NormalizeEnergy, AFullUnitSpillingOverAtTheTopKeepsTheCount) {
    // The nine comes down to one bit, so there was something to spill over, yet the full count has
    // no room for it.
    const EnergyStep step = normalizeEnergy(9, kMax, 5);
    EXPECT_EQ(step.bits, 1);
    EXPECT_EQ(step.count, kMax);
}

}  // namespace
}  // namespace starmane::testing
