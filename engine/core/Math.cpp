/*
 * Converts rotations to and from angles and directions, and provides small stepping and
 * interpolation helpers; the functions keep no state.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat fromEulerDegrees(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat yaw = glm::angleAxis(r.y, axis::up);
    const Quat pitch = glm::angleAxis(r.x, axis::right);
    const Quat roll = glm::angleAxis(r.z, axis::forward);
    return yaw * pitch * roll;
}

Vec3 toEulerDegrees(const Quat& q) {
    // Inverse of yaw * pitch * roll (Y, X, Z intrinsic).
    const Mat4 m = glm::mat4_cast(q);
    const float sinPitch = std::clamp(-m[2][1], -1.f, 1.f);
    const float pitch = std::asin(sinPitch);
    float yaw = 0.f;
    float roll = 0.f;
    // Near a pitch of ±90 degrees yaw and roll turn about the same axis, so the whole turn is
    // reported as yaw: pitch 90, yaw 30, roll 10 comes back as 90, 20, 0.
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    Vec3 degrees = glm::degrees(Vec3(pitch, yaw, roll));
    for (int i = 0; i < 3; ++i) {
        if (degrees[i] < 0.f) degrees[i] += 360.f;
    }
    return degrees;
}

float angleBetween(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps rounding from
    // pushing acos out of its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return glm::degrees(2.f * std::acos(d));
}

Quat lookRotation(const Vec3& direction, const Vec3& up) {
    if (glm::length(direction) < 1e-6f) return identityRotation();
    const Vec3 f = glm::normalize(direction);
    Vec3 r = glm::cross(up, f);
    // Looking straight along `up` leaves no sideways direction, so +Z replaces it.
    if (glm::length(r) < 1e-6f) r = glm::cross(axis::forward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float lerpClamped(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

float inverseLerp(float a, float b, float value) {
    if (a == b) return 0.f;
    return std::clamp((value - a) / (b - a), 0.f, 1.f);
}

}  // namespace engine
