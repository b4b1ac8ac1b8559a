#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace starmane {

// The launch that carries a ballistic flight `distance` along its own forward at
// `angleDegrees` under `gravity`: v = √(d / (sin 2θ / g)), forward speed v cos θ, upward speed
// v sin θ, and it lasts d / (v cos θ).
struct Launch {
    float speed = 0.f;
    float forward = 0.f;
    float up = 0.f;
    float duration = 0.f;
};

// Nothing for the angles at which the formula divides by zero or takes a negative root (0°,
// 90° and anything outside them), for gravity that does not pull, a negative distance, or
// values that are not finite. A distance of 0 is a flight that has already landed.
std::optional<Launch> launchFor(float angleDegrees, float gravity, float distance);

// A flight under way, in the flight's own frame (z forward, y up).
class BallisticFlight {
  public:
    BallisticFlight(const Launch& launch, float gravity) : launch_(launch), gravity_(gravity) {}

    // The move over the next `seconds` (the exact arc, however long the frame), ending where
    // the flight lands.
    engine::Vec3 advance(float seconds);
    bool landed() const { return elapsed_ >= launch_.duration; }
    float elapsed() const { return elapsed_; }

  private:
    engine::Vec3 at(float time) const;

    Launch launch_;
    float gravity_;
    float elapsed_ = 0.f;
};

}  // namespace starmane
