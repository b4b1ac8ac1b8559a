#pragma once

#include "engine/core/Math.h"

namespace engine {

// Turns a transform's yaw to face a horizontal direction, by at most `maxDegrees`: how walking
// characters and agents turn at their angular speed.
inline Quat turnTowards(const Quat& now, const Vec3& direction, float maxDegrees) {
    const Vec3 flat{direction.x, 0.f, direction.z};
    if (glm::length(flat) <= 1e-4f) return now;
    const Quat facing = lookRotation(glm::normalize(flat), axis::up);
    const float angle = angleBetween(now, facing);
    return angle <= maxDegrees ? facing : glm::slerp(now, facing, maxDegrees / angle);
}

}  // namespace engine
