#pragma once

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace starmane::testing {

// A headless engine on a virtual clock: each step is one 60 fps frame, so tests run minutes
// of game time in milliseconds and repeat exactly. The calendar starts on a fixed date.
class SceneTest : public ::testing::Test {
  protected:
    SceneTest() : engine_(makeOptions()) {}
    // Shut down while the derived fixture's members still exist: destroyed() calls at
    // shutdown may write into them.
    void TearDown() override { engine_.shutdown(); }

    engine::Engine& engine() { return engine_; }
    engine::Scene& scene() { return engine_.scene(); }
    engine::Time& time() { return engine_.time(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock_->advance(1.0 / engine_.time().targetFrameRate());
            engine_.tick();
        }
    }
    // Steps whole frames until at least `seconds` of real (virtual) time has passed.
    void stepSeconds(double seconds) {
        const double end = clock_->seconds() + seconds - 1e-9;
        while (clock_->seconds() < end) step();
    }

    engine::ScriptedWallClock& calendar() { return *calendar_; }
    engine::VirtualClock& clock() { return *clock_; }

    // 2026-12-23 09:00:00, a Wednesday.
    static engine::WallClock::TimePoint startDate() {
        using namespace std::chrono;
        return sys_days{year{2026} / December / 23} + hours{9};
    }

  private:
    engine::Engine::Options makeOptions() {
        auto clock = std::make_unique<engine::VirtualClock>();
        clock_ = clock.get();
        auto calendar = std::make_unique<engine::ScriptedWallClock>(startDate(), *clock);
        calendar_ = calendar.get();
        engine::Engine::Options options;
        options.clock = std::move(clock);
        options.wallClock = std::move(calendar);
        options.seed = 1234;
        return options;
    }

    engine::VirtualClock* clock_ = nullptr;
    engine::ScriptedWallClock* calendar_ = nullptr;
    engine::Engine engine_;
};

}  // namespace starmane::testing
