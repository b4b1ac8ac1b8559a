/*
 * Checks how the command line's texts for a time and a window size are read. Both parsers return a
 * value for a well-formed text and an empty result for anything else, so the tests pair accepted
 * texts with their values and then run through malformed ones.
 */
#include "app/src/Options.h"
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using starmane::app::parseLocalTime;
using starmane::app::parseWindowSize;

TEST(ParseLocalTimeTest, ReadsTheLocalTimeOrAnInstantOnTheLocalClock) {
    const sys_days christmasEve{year{2026} / December / 24};
    EXPECT_EQ(parseLocalTime("2026-12-24T09:30:00"), christmasEve + 9h + 30min);
    EXPECT_EQ(parseLocalTime("2026-12-24"), christmasEve);
    EXPECT_EQ(parseLocalTime("2026-12-24T09:30:00.5"), christmasEve + 9h + 30min + 500ms);
    const auto instant = christmasEve + 8h;
    // 08:00Z and 09:00+01:00 are the same instant. The expected value goes through localReading,
    // so the test holds in whatever time zone the machine is set to.
    EXPECT_EQ(parseLocalTime("2026-12-24T08:00:00Z"), engine::localReading(instant));
    EXPECT_EQ(parseLocalTime("2026-12-24T09:00:00+01:00"), engine::localReading(instant));
    for (const char* bad : {"", "tomorrow", "2026-12-24T", "2026-02-30", "2026-12-24 09:30:00",
                            "2026-12-24T24:00:00", "24.12.2026"}) {
        EXPECT_FALSE(parseLocalTime(bad)) << bad;
    }
}

TEST(ParseWindowSizeTest, ReadsWidthByHeightInPixels) {
    EXPECT_EQ(parseWindowSize("720x1280"), std::pair(720, 1280));
    EXPECT_EQ(parseWindowSize("800x600"), std::pair(800, 600));
    for (const char* bad : {"", "720", "x1280", "720x", "720X1280", "-720x1280", "720x1280x3",
                            "32x32", "100000x600", "99999999999x1", "7.5x600"}) {
        EXPECT_FALSE(parseWindowSize(bad)) << bad;
    }
}

}  // namespace
