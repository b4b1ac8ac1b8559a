/*
 * Converts time points to and from two fixed text layouts without using the locale. Formatting
 * splits a time into calendar fields and prints them; parsing scans the fields back, and checks
 * them together only once the whole text has matched. Both parsers share the same scanner and the
 * same final conversion, which rejects impossible dates and instants the clock cannot hold.
 */
#include "engine/core/DateText.h"

#include <fmt/format.h>

namespace engine {
namespace {

using namespace std::chrono;

constexpr int kFractionDigits = 7;
constexpr int kLargestOffsetHours = 14;

// A date and time of day as written, before it is checked.
struct CivilTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    DateTicks fraction{};
};

CivilTime civilTime(WallTime time) {
    // Rounding down rather than towards zero keeps times before 1970 right: one tick before the
    // epoch becomes 23:59:59 on 31 December 1969 with fraction 9999999, not a negative time of
    // day.
    const auto ticks = floor<DateTicks>(time);
    const auto date = floor<days>(ticks);
    const year_month_day ymd{date};
    const hh_mm_ss clock{floor<seconds>(ticks - date)};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            ticks - floor<seconds>(ticks)};
}

bool validClock(const CivilTime& civil) {
    return civil.hour >= 0 && civil.hour <= 23 && civil.minute >= 0 && civil.minute <= 59 &&
           civil.second >= 0 && civil.second <= 59;
}

// The instant the civil time names at `offset` from UTC, if it is a real date that the clock
// can hold.
std::optional<WallTime> toWallTime(const CivilTime& civil, minutes offset) {
    const year_month_day ymd{year{civil.year}, month{static_cast<unsigned>(civil.month)},
                             day{static_cast<unsigned>(civil.day)}};
    // The digits alone may name no real day, such as 02/29/2026. A leap second written as 60 is
    // refused too.
    if (!ymd.ok() || !validClock(civil)) return std::nullopt;
    // Whole seconds hold any four-digit year, so the range can be checked before converting to the
    // clock's finer unit, where a distant year could overflow. The offset is subtracted to reach
    // UTC: 10:00 at +02:00 is 08:00.
    const sys_seconds instant =
        sys_days{ymd} + hours{civil.hour} + minutes{civil.minute} + seconds{civil.second} - offset;
    // A whole second of margin, so adding the fraction cannot overflow.
    const auto earliest = ceil<seconds>(WallTime::min()) + seconds{1};
    const auto latest = floor<seconds>(WallTime::max()) - seconds{1};
    if (instant < earliest || instant > latest) return std::nullopt;
    return time_point_cast<WallTime::duration>(instant) +
           duration_cast<WallTime::duration>(civil.fraction);
}

// Reads text left to right; any mismatch marks it failed, and the result is then ignored.
class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // Exactly `width` decimal digits.
    int number(int width) {
        int value = 0;
        // After a failure each further digit reads as zero and the position stays put, so callers
        // can read every field without checking and test finished() once.
        for (int i = 0; i < width; ++i) value = value * 10 + digit();
        return value;
    }
    void expect(char c) {
        if (!accept(c)) ok_ = false;
    }
    bool accept(char c) {
        // A mismatch consumes nothing and is no failure here, which lets callers try alternatives;
        // expect() is the strict form.
        if (!ok_ || position_ >= text_.size() || text_[position_] != c) return false;
        ++position_;
        return true;
    }
    bool nextIsDigit() const {
        return ok_ && position_ < text_.size() && text_[position_] >= '0' &&
               text_[position_] <= '9';
    }
    void fail() { ok_ = false; }
    // Unread text counts as a mismatch, so a valid date with anything after it is refused.
    bool finished() const { return ok_ && position_ == text_.size(); }

  private:
    int digit() {
        if (!nextIsDigit()) {
            ok_ = false;
            return 0;
        }
        return text_[position_++] - '0';
    }

    std::string_view text_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

// Up to seven digits after the point, scaled to ticks: ".5" is five million ticks.
DateTicks readFraction(Scanner& scanner) {
    std::int64_t ticks = 0;
    int digits = 0;
    for (; digits < kFractionDigits && scanner.nextIsDigit(); ++digits)
        ticks = ticks * 10 + scanner.number(1);
    // A point needs at least one digit after it, and an eighth digit is an error rather than being
    // rounded away.
    if (digits == 0 || scanner.nextIsDigit()) scanner.fail();
    // Pads to seven places: ".123" is read as 123 and multiplied by ten four times, giving
    // 1,230,000 ticks.
    for (; digits < kFractionDigits; ++digits) ticks *= 10;
    return DateTicks{ticks};
}

minutes readOffset(Scanner& scanner) {
    if (scanner.accept('Z')) return {};
    // Zero marks a missing sign, so a text without any offset is refused instead of being taken as
    // UTC.
    const int sign = scanner.accept('-') ? -1 : (scanner.accept('+') ? 1 : 0);
    if (sign == 0) scanner.fail();
    const int offsetHours = scanner.number(2);
    scanner.expect(':');
    const int offsetMinutes = scanner.number(2);
    if (offsetHours > kLargestOffsetHours || offsetMinutes > 59) scanner.fail();
    // The sign covers hours and minutes together: "-05:30" is -330 minutes, not -270.
    return sign * (hours{offsetHours} + minutes{offsetMinutes});
}

}  // namespace

std::string formatInvariantDate(WallTime time) {
    const auto c = civilTime(time);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, c.hour,
                       c.minute, c.second);
}

std::optional<WallTime> parseInvariantDate(std::string_view text) {
    Scanner scanner(text);
    CivilTime c;
    c.month = scanner.number(2);
    scanner.expect('/');
    c.day = scanner.number(2);
    scanner.expect('/');
    c.year = scanner.number(4);
    scanner.expect(' ');
    c.hour = scanner.number(2);
    scanner.expect(':');
    c.minute = scanner.number(2);
    scanner.expect(':');
    c.second = scanner.number(2);
    if (!scanner.finished()) return std::nullopt;
    // The text carries no zone, so its fields are taken as they stand, matching what
    // formatInvariantDate() writes.
    return toWallTime(c, minutes{0});
}

std::string formatRoundTripDate(WallTime time, minutes utcOffset) {
    // Shifted first so that the printed fields are the local reading at the offset; the parser
    // subtracts the same offset again.
    const auto c = civilTime(time + utcOffset);
    // The sign is printed separately, so the parts must be positive: -330 minutes gives 5 and 30
    // behind a single '-'.
    const auto offset = abs(utcOffset);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", c.year, c.month,
                       c.day, c.hour, c.minute, c.second, c.fraction.count(),
                       utcOffset < minutes{0} ? '-' : '+', offset.count() / 60,
                       offset.count() % 60);
}

std::optional<WallTime> parseRoundTripDate(std::string_view text) {
    Scanner scanner(text);
    CivilTime c;
    c.year = scanner.number(4);
    scanner.expect('-');
    c.month = scanner.number(2);
    scanner.expect('-');
    c.day = scanner.number(2);
    scanner.expect('T');
    c.hour = scanner.number(2);
    scanner.expect(':');
    c.minute = scanner.number(2);
    scanner.expect(':');
    c.second = scanner.number(2);
    // The fraction is optional; without it the default of zero ticks stays.
    if (scanner.accept('.')) c.fraction = readFraction(scanner);
    const auto offset = readOffset(scanner);
    if (!scanner.finished()) return std::nullopt;
    return toWallTime(c, offset);
}

}  // namespace engine
