/*
 * Turns raw 64-bit generator output into numbers and points; the number of draws a call takes
 * affects what later calls return.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // On a small scale: for draws 0 to 7 and a span of 3 the limit is 6, so 6 and 7 are redrawn.
    std::uint64_t draw = generator_();
    while (draw >= limit) draw = generator_();
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    // 24 random bits map exactly onto the floats in [0, 1].
    return static_cast<float>(generator_() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

Vec2 Random::insideUnitCircle() {
    const float angle = range(0.f, 6.2831853f);
    // Area grows with the radius squared; the root keeps points from crowding the centre.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vec3 Random::onUnitSphere() {
    // Equal slices of z cover equal areas of the sphere.
    const float z = range(-1.f, 1.f);
    const float angle = range(0.f, 6.2831853f);
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the radius cubed, hence the cube root.
Vec3 Random::insideUnitSphere() {
    return onUnitSphere() * std::cbrt(value());
}

}  // namespace engine
