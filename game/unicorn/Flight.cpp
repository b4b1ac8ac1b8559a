/*
 * Solves the launch of a ballistic arc and then steps along it, handing out moves instead of
 * positions.
 */
#include "game/unicorn/Flight.h"

#include <algorithm>
#include <cmath>

namespace starmane {

std::optional<Launch> launchFor(float angleDegrees, float gravity, float distance) {
    if (!std::isfinite(angleDegrees) || !std::isfinite(gravity) || !std::isfinite(distance)) {
        return std::nullopt;
    }
    if (gravity <= 0.f || distance < 0.f) return std::nullopt;
    const float theta = glm::radians(angleDegrees);
    const float reach = std::sin(2.f * theta) / gravity;
    const float cosine = std::cos(theta);
    // sin 2θ ≤ 0 (0°, 90° and beyond) has no flight that gets there.
    if (reach <= 1e-6f || cosine <= 1e-6f) return std::nullopt;
    if (distance == 0.f) return Launch{};
    Launch launch;
    // At 45°, gravity 10 and distance 10, reach is 0.1, speed 10, forward about 7.07 and duration
    // about 1.41 s.
    launch.speed = std::sqrt(distance / reach);
    launch.forward = launch.speed * cosine;
    launch.up = launch.speed * std::sin(theta);
    launch.duration = distance / launch.forward;
    return launch;
}

engine::Vec3 BallisticFlight::at(float time) const {
    return {0.f, launch_.up * time - 0.5f * gravity_ * time * time, launch_.forward * time};
}

engine::Vec3 BallisticFlight::advance(float seconds) {
    const float from = elapsed_;
    // Clamped at both ends: negative time does not rewind, and a long last frame stops at the
    // landing.
    elapsed_ = std::min(elapsed_ + std::max(seconds, 0.f), launch_.duration);
    return at(elapsed_) - at(from);
}

}  // namespace starmane
