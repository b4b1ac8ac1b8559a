#pragma once

#include <chrono>

namespace engine {

// Monotonic seconds, the source of the frame clock. Windowed runs use the steady clock;
// headless runs and tests use a virtual clock, so a minute of play takes milliseconds and
// repeats exactly.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
};

class SteadyClock final : public Clock {
  public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    double seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

class VirtualClock final : public Clock {
  public:
    double seconds() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0.0;
};

// Calendar date and time for everything date-based (daily gifts, timers, stored dates).
// `now()` is the player's local wall time expressed on the system clock's scale, so the
// stored texts read as the player's own time.
class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~WallClock() = default;
    virtual TimePoint now() const = 0;
    // How far the local time of `now()` is ahead of UTC, so a stored moment can carry its
    // zone and still compare right after the player moved to another one.
    virtual std::chrono::minutes utcOffset() const { return {}; }
};

class SystemWallClock final : public WallClock {
  public:
    TimePoint now() const override;
    std::chrono::minutes utcOffset() const override;
};

// The reading of this machine's local wall clock at an instant (UTC on the system clock), on
// the wall clock's scale.
WallClock::TimePoint localReading(std::chrono::system_clock::time_point instant);

// A wall clock that moves with a frame clock from a fixed start: headless runs see calendar
// time pass at the speed of the virtual clock, and tests can set any date.
class ScriptedWallClock final : public WallClock {
  public:
    // `start` is a local reading in the zone `utcOffset` ahead of UTC.
    ScriptedWallClock(TimePoint start, const Clock& frameClock,
                      std::chrono::minutes utcOffset = {})
        : start_(start),
          frameClock_(&frameClock),
          frameClockAtStart_(frameClock.seconds()),
          utcOffset_(utcOffset) {}
    TimePoint now() const override;
    std::chrono::minutes utcOffset() const override { return utcOffset_; }
    // Jumps the calendar, e.g. to the next day, without moving the frame clock.
    void skip(std::chrono::seconds by) { offset_ += by; }
    void setNow(TimePoint when);
    // The zone the readings are local to; a change of zone moves the reading, as the
    // device's clock does when the player travels.
    void setUtcOffset(std::chrono::minutes offset);

  private:
    TimePoint start_;
    const Clock* frameClock_;
    double frameClockAtStart_;
    std::chrono::system_clock::duration offset_{};
    std::chrono::minutes utcOffset_{};
};

}  // namespace engine
