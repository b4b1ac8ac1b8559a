/*
 * Pins down the order in which episodes are played, 0, 2, 1, 3, in the two places that depend on
 * it: the level number given to analytics and the locks that recordActWon writes to the store.
 */
#include "game/level/ActProgress.h"

#include "game/state/GameConstants.h"
#include "tests/support/StoreTest.h"

#include <map>
#include <string>

using starmane::GameConstants;

namespace {

// Each episode has ten acts, so act 0 of episode 2, the second one played, is 10 + 0 + 1 = 11. The
// two rows with an unknown episode fit episode + act + 2: 5 + 0 + 2 = 7 and -1 + 2 + 2 = 3.
TEST(AnalyticsLevelNumber, FollowsThePlayOrder) {
    struct Case {
        int episode, act, number;
    };
    for (const Case& c :
         {Case{0, 0, 1}, Case{0, 9, 10}, Case{2, 0, 11}, Case{2, 9, 20}, Case{1, 0, 21},
          Case{1, 9, 30}, Case{3, 0, 31}, Case{3, 9, 40}, Case{5, 0, 7}, Case{-1, 2, 3}}) {
        EXPECT_EQ(starmane::analyticsLevelNumber(c.episode, c.act), c.number)
            << c.episode << "/" << c.act;
    }
}

class ActProgressTest : public starmane::testing::StoreTest {
  protected:
    using Keys = std::map<std::string, int>;
    void given(const Keys& values) {
        for (const auto& [key, value] : values) store().setInt(key, value);
    }
    // A missing key reads as 0, so an expected 0 means "unset or zero".
    void expect(const Keys& values, const std::string& label) {
        for (const auto& [key, value] : values) {
            EXPECT_EQ(store().getInt(key, 0), value) << label << ": " << key;
        }
    }
};

// (episode, act won, locks before) → keys after.
TEST_F(ActProgressTest, UnlocksAlongThePlayOrder) {
    struct Case {
        const char* label;
        int episode, act;
        Keys before, after;
    };
    // In the second row, winning act 2 gives 3, which is below the 7 stored, so the lock stays
    // while CurrentActivity still moves to 3.
    const Case cases[] = {
        {"first win", 0, 0, {}, {{"ACTLOCKS0", 1}, {"CurrentActivity", 1}}},
        {"replay never lowers",
         0,
         2,
         {{"ACTLOCKS0", 7}},
         {{"ACTLOCKS0", 7}, {"CurrentActivity", 3}}},
        {"last act of 0 opens 2",
         0,
         9,
         {{"ACTLOCKS0", 9}},
         {{"ACTLOCKS0", 10}, {"EPISODELOCKS", 1}, {"CurrentActivity", 10}}},
        {"replayed last act unlocks nothing new",
         0,
         9,
         {{"ACTLOCKS0", 10}},
         {{"EPISODELOCKS", 0}, {"CurrentActivity", 10}}},
        {"last act of 2 opens 1",
         2,
         9,
         {{"ACTLOCKS2", 9}},
         {{"EPISODELOCKS2", 1}, {"EPISODELOCKS", 0}}},
        {"last act of 1 opens 3", 1, 9, {{"ACTLOCKS1", 3}}, {{"EPISODELOCKS3", 1}}},
        {"last act of 3 opens nothing",
         3,
         9,
         {},
         {{"ACTLOCKS3", 10}, {"EPISODELOCKS", 0}, {"EPISODELOCKS2", 0}, {"EPISODELOCKS3", 0}}},
    };
    for (const Case& c : cases) {
        // Keys left by one row would otherwise count as locks in the next.
        store().deleteAll();
        given(c.before);
        EXPECT_EQ(starmane::recordActWon(c.episode, c.act), c.act + 1) << c.label;
        expect(c.after, c.label);
    }
}

}  // namespace
