#pragma once

// The engine's math vocabulary: GLM types under engine names, so game code never includes GLM.
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// A colour with components in [0, 1].
using Color = glm::vec4;

namespace axis {
inline constexpr Vec3 right{1.f, 0.f, 0.f};
inline constexpr Vec3 up{0.f, 1.f, 0.f};
// Forward is +Z, as in a left-handed game world; the renderer flips it once for OpenGL.
inline constexpr Vec3 forward{0.f, 0.f, 1.f};
}  // namespace axis

inline Quat identityRotation() {
    return Quat(1.f, 0.f, 0.f, 0.f);
}

// Euler angles in degrees, applied Z, then X, then Y (roll, pitch, yaw).
Quat fromEulerDegrees(const Vec3& degrees);
Vec3 toEulerDegrees(const Quat& rotation);

// The angle in degrees between two rotations, in [0, 180].
float angleBetween(const Quat& a, const Quat& b);

// A rotation whose forward is `direction` and whose up is as close to `up` as possible.
Quat lookRotation(const Vec3& direction, const Vec3& up = axis::up);

// `v` seen from above: its height dropped.
inline Vec3 flat(const Vec3& v) {
    return {v.x, 0.f, v.z};
}
// How far apart two points are seen from above.
inline float flatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(flat(a - b));
}

float moveTowards(float current, float target, float maxDelta);
float lerpClamped(float a, float b, float t);
// The value t in [0, 1] at which `value` lies between a and b; 0 when a == b.
float inverseLerp(float a, float b, float value);

}  // namespace engine
