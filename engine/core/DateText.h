#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

// Dates as the store keeps them: text that reads the same on every machine and locale.
// Parsing never throws; text that is not a valid date gives std::nullopt, which callers treat
// as "never written".
namespace engine {

using WallTime = std::chrono::system_clock::time_point;
// The finest step the round-trip form keeps: a hundred nanoseconds.
using DateTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// "12/23/2026 07:29:59". The time point is written as the calendar time it names, with no time
// zone applied: a caller that wants local time passes the wall clock's local reading, and gets
// the same reading back. Parts of a second are dropped.
std::string formatInvariantDate(WallTime time);
std::optional<WallTime> parseInvariantDate(std::string_view text);

// "2026-12-23T07:29:59.1234567+00:00": ISO 8601 in 100 ns ticks, shown at `utcOffset` from UTC.
// Parsing the text gives the same instant back, whatever the offset it was shown at.
std::string formatRoundTripDate(WallTime time, std::chrono::minutes utcOffset = {});
// Accepts "Z" or any offset up to ±14:00, and zero to seven fraction digits.
std::optional<WallTime> parseRoundTripDate(std::string_view text);

}  // namespace engine
