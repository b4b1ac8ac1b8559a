/*
 * Provides wall time in two ways: the system time shifted to local time, and a scripted calendar
 * driven by a frame clock.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

WallClock::TimePoint SystemWallClock::now() const {
    const auto utc = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    // At UTC+2 the offset is 7200 seconds, so 10:00 UTC reads as 12:00.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

WallClock::TimePoint ScriptedWallClock::now() const {
    const auto elapsed = std::chrono::duration<double>(frameClock_->seconds() - frameClockAtStart_);
    return start_ + offset_ +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void ScriptedWallClock::setNow(TimePoint when) {
    // Subtracting the old offset leaves the unskipped time, so the new offset replaces earlier
    // skips instead of adding to them.
    offset_ = when - (now() - offset_);
}

}  // namespace engine
