/*
 * Gets local time by adding the zone's offset at that instant to UTC, so daylight saving follows
 * the date asked about. The scripted clock instead adds the frame clock's elapsed seconds and an
 * adjustable offset to its start.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

namespace {

std::chrono::seconds localOffsetAt(std::chrono::system_clock::time_point utc) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

WallClock::TimePoint localReading(std::chrono::system_clock::time_point instant) {
    return instant + localOffsetAt(instant);
}

WallClock::TimePoint SystemWallClock::now() const {
    return localReading(std::chrono::system_clock::now());
}

std::chrono::minutes SystemWallClock::utcOffset() const {
    return std::chrono::duration_cast<std::chrono::minutes>(
        localOffsetAt(std::chrono::system_clock::now()));
}

WallClock::TimePoint ScriptedWallClock::now() const {
    const auto elapsed = std::chrono::duration<double>(frameClock_->seconds() - frameClockAtStart_);
    return start_ + offset_ +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void ScriptedWallClock::setNow(TimePoint when) {
    // now() - offset_ is the reading without adjustment, so earlier skips are replaced: if that is
    // 10:00 and `when` is 12:00, the offset becomes two hours.
    offset_ = when - (now() - offset_);
}

void ScriptedWallClock::setUtcOffset(std::chrono::minutes offset) {
    // Going from 60 to 120 minutes moves the reading an hour ahead, so the UTC instant stays the
    // same.
    offset_ += offset - utcOffset_;
    utcOffset_ = offset;
}

}  // namespace engine
