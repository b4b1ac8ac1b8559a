/*
 * Covers the text behind the day timers: durations turned into countdown labels, and dates written
 * to the store and read back.
 */
#include "engine/core/DateText.h"
#include "game/economy/DayTimer.h"
#include "game/state/StoredDates.h"
#include "tests/support/StoreTest.h"

#include <gtest/gtest.h>

#include <chrono>

namespace starmane::testing {
namespace {

using namespace std::chrono_literals;

// Hours do not roll over into days, so 30h stays "30:0:0", and a negative wait is held at zero.
TEST(CountdownTextTest, PlainNumbersWithoutLeadingZerosAndNothingBelowZero) {
    EXPECT_EQ(countdownText(5h + 3min + 9s), "5:3:9");
    EXPECT_EQ(countdownText(23h + 59min + 59s), "23:59:59");
    EXPECT_EQ(countdownText(1s), "0:0:1");
    EXPECT_EQ(countdownText(0s), "0:0:0");
    EXPECT_EQ(countdownText(-90s), "0:0:0");
    EXPECT_EQ(countdownText(30h), "30:0:0");
}

class StoredDatesTest : public StoreTest {};

// Only text in the store's own form is a date; anything else reads as never written.
TEST_F(StoredDatesTest, TextThatIsNoDateCountsAsNeverWritten) {
    const engine::WallTime start = engine::parseInvariantDate("01/01/2000 00:00:00").value();
    for (const char* stored : {"", "2026-12-23 09:00:00", "23/12/2026 09:00:00", "12/23/2026",
                               "garbage", "13/01/2026 00:00:00"}) {
        SCOPED_TRACE(stored);
        store().setString("PlayDate", stored);
        // The two overloads treat bad text differently: the typed key falls back to its start
        // date, while the plain name gives an empty result.
        EXPECT_EQ(readStoredDate(keys::PlayDate), start);
        EXPECT_FALSE(readStoredDate("PlayDate"));
    }
    const engine::WallTime when = startDate() + 90min;
    writeStoredDate("PlayDate", when);
    // The month comes first, which is why "13/01/2026" above is no date.
    EXPECT_EQ(store().getString("PlayDate"), "12/23/2026 10:30:00");
    EXPECT_EQ(readStoredDate(keys::PlayDate), when);
}

}  // namespace
}  // namespace starmane::testing
