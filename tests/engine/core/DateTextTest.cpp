/*
 * Checks reading and writing of two date formats: a month-first form with whole seconds, and an
 * ISO-like form with up to seven fraction digits and a UTC offset. Tables of texts feed the parser
 * tests, where a missing value stands for a text that must be rejected. A third table pairs times
 * with both expected texts, and its cases are also parsed back to show that only precision below
 * each format's unit is lost.
 */
#include "engine/core/DateText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Builds a UTC time from its parts. A tick is 100 ns, so DateTicks{1234567} adds 0.1234567 s,
// matching the seven digits of the texts below.
WallTime at(year_month_day date, hours h, minutes m, seconds s, DateTicks fraction = {}) {
    return WallTime{sys_days{date} + h + m + s + duration_cast<WallTime::duration>(fraction)};
}

const WallTime kChristmasEve = at(2026y / 12 / 23, 7h, 29min, 59s);
const WallTime kChristmasEveTicks = at(2026y / 12 / 23, 7h, 29min, 59s, DateTicks{1234567});

struct DateTextCase {
    const char* text;
    std::optional<WallTime> expected;
};

// GoogleTest prints parameters with this operator, so a failure shows the text that was parsed.
std::ostream& operator<<(std::ostream& out, const DateTextCase& c) {
    return out << '"' << c.text << '"';
}

class InvariantDateParseTest : public ::testing::TestWithParam<DateTextCase> {};

TEST_P(InvariantDateParseTest, ParsesOnlyValidDates) {
    // Comparing optionals checks the value and the rejection in one go.
    EXPECT_EQ(parseInvariantDate(GetParam().text), GetParam().expected);
}

// Fields have a fixed width and the whole text must match: a one-digit month, a sign inside the
// year, a leading space or trailing characters are all refused. Dates must exist too, so 29
// February passes in 2024 but not in 2025. Times before 1970 are valid and count backwards. Year
// 9999 is refused although well formed; a signed 64-bit count of nanoseconds from 1970 ends in
// 2262.
INSTANTIATE_TEST_SUITE_P(
    Texts, InvariantDateParseTest,
    ::testing::Values(DateTextCase{"12/23/2026 07:29:59", kChristmasEve},
                      DateTextCase{"01/01/1970 00:00:00", WallTime{}},
                      DateTextCase{"02/29/2024 23:59:59", at(2024y / 2 / 29, 23h, 59min, 59s)},
                      DateTextCase{"12/31/1969 23:59:59", WallTime{} - 1s},
                      DateTextCase{"", std::nullopt}, DateTextCase{"garbage", std::nullopt},
                      DateTextCase{"13/01/2026 00:00:00", std::nullopt},
                      DateTextCase{"00/10/2026 00:00:00", std::nullopt},
                      DateTextCase{"12/00/2026 00:00:00", std::nullopt},
                      DateTextCase{"02/30/2026 00:00:00", std::nullopt},
                      DateTextCase{"02/29/2025 00:00:00", std::nullopt},
                      DateTextCase{"12/23/2026 24:00:00", std::nullopt},
                      DateTextCase{"12/23/2026 07:60:00", std::nullopt},
                      DateTextCase{"12/23/2026 07:29:60", std::nullopt},
                      DateTextCase{"12/23/2026 07:29:59 ", std::nullopt},
                      DateTextCase{"12/23/2026 07:29:59x", std::nullopt},
                      DateTextCase{" 12/23/2026 07:29:59", std::nullopt},
                      DateTextCase{"12/23/2026 07:29", std::nullopt},
                      DateTextCase{"1/2/2026 07:29:59", std::nullopt},
                      DateTextCase{"12/23/+026 07:29:59", std::nullopt},
                      DateTextCase{"23/12/2026 07:29:59", std::nullopt},
                      DateTextCase{"12/23/9999 00:00:00", std::nullopt},
                      DateTextCase{"2026-12-23T07:29:59.1234567+00:00", std::nullopt}));

class RoundTripDateParseTest : public ::testing::TestWithParam<DateTextCase> {};

TEST_P(RoundTripDateParseTest, ParsesOnlyValidDates) {
    EXPECT_EQ(parseRoundTripDate(GetParam().text), GetParam().expected);
}

// The offset is subtracted to reach UTC: 08:29:59+01:00 and 02:59:59-04:30 both mean 07:29:59, and
// 19:29:59-12:00 lands on the next day. Offsets reach from at least -12:00 to +14:00, while +15:00
// and 60 offset minutes are refused. A zone is required, either Z or an offset with a colon. The
// fraction may be absent, but a dot needs one to seven digits, read by place: .5 is 500 ms and
// .000001 is 1 µs.
INSTANTIATE_TEST_SUITE_P(
    Texts, RoundTripDateParseTest,
    ::testing::Values(DateTextCase{"2026-12-23T07:29:59.1234567+00:00", kChristmasEveTicks},
                      DateTextCase{"2026-12-23T07:29:59.1234567Z", kChristmasEveTicks},
                      DateTextCase{"2026-12-23T08:29:59.1234567+01:00", kChristmasEveTicks},
                      DateTextCase{"2026-12-23T02:59:59.1234567-04:30", kChristmasEveTicks},
                      DateTextCase{"2026-12-23T21:29:59.1234567+14:00", kChristmasEveTicks},
                      DateTextCase{"2026-12-22T19:29:59.1234567-12:00", kChristmasEveTicks},
                      DateTextCase{"2026-12-23T07:29:59.5+00:00", kChristmasEve + 500ms},
                      DateTextCase{"2026-12-23T07:29:59.000001Z", kChristmasEve + 1us},
                      DateTextCase{"2026-12-23T07:29:59Z", kChristmasEve},
                      DateTextCase{"2026-12-23T07:29:59-00:00", kChristmasEve},
                      DateTextCase{"", std::nullopt}, DateTextCase{"garbage", std::nullopt},
                      DateTextCase{"2026-12-23T07:29:59.1234567", std::nullopt},
                      DateTextCase{"2026-12-23T07:29:59.12345678Z", std::nullopt},
                      DateTextCase{"2026-12-23T07:29:59.Z", std::nullopt},
                      DateTextCase{"2026-12-23T07:29:59.1234567+0000", std::nullopt},
                      DateTextCase{"2026-12-23T07:29:59.1234567+15:00", std::nullopt},
                      DateTextCase{"2026-12-23T07:29:59.1234567+01:60", std::nullopt},
                      DateTextCase{"2026-12-23T07:29:59.1234567+00:00 ", std::nullopt},
                      DateTextCase{"2026-12-23T07:29:59.1234567Zjunk", std::nullopt},
                      DateTextCase{"2026-12-23 07:29:59Z", std::nullopt},
                      DateTextCase{"2026-02-30T00:00:00Z", std::nullopt},
                      DateTextCase{"2026-13-01T00:00:00Z", std::nullopt},
                      DateTextCase{"2026-12-23T24:00:00Z", std::nullopt},
                      DateTextCase{"9999-12-31T23:59:59Z", std::nullopt},
                      DateTextCase{"12/23/2026 07:29:59", std::nullopt}));

// The offset shapes only the round-trip text. The invariant text carries no zone and stays in UTC.
struct FormatCase {
    WallTime time;
    minutes offset;
    const char* roundTrip;
    const char* invariant;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << c.roundTrip;
}

class DateFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DateFormatTest, WritesTheExpectedText) {
    const auto& c = GetParam();
    EXPECT_EQ(formatRoundTripDate(c.time, c.offset), c.roundTrip);
    EXPECT_EQ(formatInvariantDate(c.time), c.invariant);
}

// Flooring matters before 1970: 100 ns before the epoch floors to -1 s, which is 23:59:59 on the
// day before, whereas rounding towards zero would give 00:00:00.
TEST_P(DateFormatTest, ReadsBackToTheSameTick) {
    const auto& c = GetParam();
    EXPECT_EQ(parseRoundTripDate(formatRoundTripDate(c.time, c.offset)), floor<DateTicks>(c.time));
    EXPECT_EQ(parseInvariantDate(formatInvariantDate(c.time)), floor<seconds>(c.time));
}

// Local time is UTC plus the offset: -270 minutes is -04:30, turning 07:29:59 into 02:59:59. In
// the last case -60 minutes moves the local date back to 28 February while the invariant text
// keeps the 29th. The fraction is written with all seven digits even when it is zero.
INSTANTIATE_TEST_SUITE_P(
    Times, DateFormatTest,
    ::testing::Values(
        FormatCase{kChristmasEveTicks, 0min, "2026-12-23T07:29:59.1234567+00:00",
                   "12/23/2026 07:29:59"},
        FormatCase{kChristmasEveTicks, -270min, "2026-12-23T02:59:59.1234567-04:30",
                   "12/23/2026 07:29:59"},
        FormatCase{kChristmasEveTicks, 840min, "2026-12-23T21:29:59.1234567+14:00",
                   "12/23/2026 07:29:59"},
        // Nanoseconds below a tick are dropped, never rounded up into the next second.
        FormatCase{kChristmasEve + 999'999'999ns, 60min, "2026-12-23T08:29:59.9999999+01:00",
                   "12/23/2026 07:29:59"},
        FormatCase{WallTime{}, 0min, "1970-01-01T00:00:00.0000000+00:00", "01/01/1970 00:00:00"},
        FormatCase{WallTime{} - 100ns, 0min, "1969-12-31T23:59:59.9999999+00:00",
                   "12/31/1969 23:59:59"},
        FormatCase{at(2024y / 2 / 29, 0h, 0min, 1s), -60min, "2024-02-28T23:00:01.0000000-01:00",
                   "02/29/2024 00:00:01"}));

}  // namespace
}  // namespace engine
