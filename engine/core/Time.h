#pragma once

#include <cstdint>

namespace engine {

// Frame timing as game code reads it. The engine advances it once per frame.
class Time {
  public:
    // Seconds of game time since the last frame (or the fixed step inside physicsStep()).
    float delta() const { return inPhysicsStep_ ? fixedDelta_ : delta_; }
    float unscaledDelta() const { return unscaledDelta_; }
    // Game time since start: scaled by the time scale, frozen at 0.
    double time() const { return time_; }
    // Real seconds since start, whatever the time scale.
    double realTime() const { return realTime_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }

    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t physicsStepCount() const { return physicsStepCount_; }

    float fixedDelta() const { return fixedDelta_; }
    // A long frame (a hitch, a breakpoint) counts as at most this much game time, which also
    // caps how many physics steps one frame may catch up.
    float maximumDelta() const { return maximumDelta_; }

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

    bool inPhysicsStep() const { return inPhysicsStep_; }

  private:
    friend class Engine;

    float delta_ = 0.f;
    float unscaledDelta_ = 0.f;
    double time_ = 0.0;
    double realTime_ = 0.0;
    double fixedTime_ = 0.0;
    float timeScale_ = 1.f;
    std::uint64_t frameCount_ = 0;
    std::uint64_t physicsStepCount_ = 0;
    float fixedDelta_ = 0.02f;
    float maximumDelta_ = 1.f / 3.f;
    int targetFrameRate_ = 60;
    bool inPhysicsStep_ = false;
};

}  // namespace engine
