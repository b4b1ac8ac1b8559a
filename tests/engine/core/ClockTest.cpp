#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// A change of zone moves the local reading by the difference and leaves the instant it names.
TEST(ScriptedWallClockTest, AZoneChangeMovesTheReadingNotTheInstant) {
    VirtualClock frames;
    const WallClock::TimePoint start = sys_days{2026y / 12 / 23} + 9h;
    ScriptedWallClock clock(start, frames);
    EXPECT_EQ(clock.utcOffset(), 0min);
    clock.setUtcOffset(330min);
    EXPECT_EQ(clock.now(), start + 330min);
    clock.setUtcOffset(-480min);
    EXPECT_EQ(clock.now(), start - 480min);
    EXPECT_EQ(clock.now() - clock.utcOffset(), start);
    const ScriptedWallClock zoned(start, frames, 60min);
    EXPECT_EQ(zoned.now(), start) << "started at a local reading";
    EXPECT_EQ(zoned.utcOffset(), 60min);
}

TEST(SystemWallClockTest, TheReadingIsTheInstantPlusTheZone) {
    const SystemWallClock clock;
    const auto instant = clock.now() - clock.utcOffset();
    EXPECT_LT(abs(instant - system_clock::now()), 2s);
}

}  // namespace
}  // namespace engine
