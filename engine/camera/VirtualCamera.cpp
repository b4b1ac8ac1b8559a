/*
 * Works out a camera pose in steps: orbit input, a wanted position around the follow target, an
 * optional pull-in before obstacles, damping, and last the rotation. The rotation starts from the
 * damped position, so the camera aims from where it is and not from where it is heading. While
 * posed_ is false the pose is taken undamped.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Shared by all virtual cameras, so a later activation gets a higher number.
std::uint64_t nextActivation = 0;

// The share of the way to cover in `seconds` with damping `lag` (seconds to cover ~63 %).
float approach(float seconds, float lag) {
    // With a lag of 0.5, half a second covers 1 - e^-1, about 63 %. Two short steps cover as much
    // as one long one, whatever the frame rate.
    return lag <= 0.f ? 1.f : 1.f - std::exp(-seconds / lag);
}

}  // namespace

void VirtualCamera::activated() {
    activationOrder_ = ++nextActivation;
}

void VirtualCamera::orbit(const Vec2& delta) {
    orbitYaw_ = std::fmod(orbitYaw_ + delta.x * orbitSpeed, 360.f);
    orbitPitch_ = std::clamp(orbitPitch_ - delta.y * orbitSpeed, minPitch, maxPitch);
}

Vec3 VirtualCamera::wantedPosition(const Vec3& targetPosition) const {
    const SceneObject* target = follow.get();
    const float yaw = offsetInTargetYaw && target ? target->transform().eulerAngles().y : 0.f;
    // Only the target's yaw is used, so its pitch and roll don't tilt the offset.
    return targetPosition + fromEulerDegrees({orbitPitch_, yaw + orbitYaw_, 0.f}) * followOffset;
}

Vec3 VirtualCamera::avoid(const Vec3& pivot, const Vec3& wanted) const {
    Physics* physics = engine().service<Physics>();
    const Vec3 away = wanted - pivot;
    const float distance = glm::length(away);
    // Points this close give no direction to divide out.
    if (!physics || distance <= 1e-4f) return wanted;
    const auto hit =
        physics->sphereCast(pivot, avoidanceRadius, away / distance, distance, obstacleMask);
    if (!hit) return wanted;
    // Stops 0.05 short of the hit, so 3 becomes 2.95, and never behind the pivot.
    return pivot + away / distance * std::max(hit->distance - 0.05f, 0.f);
}

Quat VirtualCamera::wantedRotation(const Vec3& position) const {
    const SceneObject* target = lookAt ? lookAt.get() : follow.get();
    if (!target) return transform().rotation();
    const Vec3 toward = target->transform().position() + lookAtOffset - position;
    // With no usable direction the last rotation is kept, as normalizing a zero vector gives NaN.
    if (glm::length(toward) <= 1e-4f) return rotation_;
    return lookRotation(glm::normalize(toward), axis::up);
}

void VirtualCamera::updatePose(float seconds, bool snap) {
    if (const Input* input = orbitFromInput ? engine().service<Input>() : nullptr) {
        orbit(input->lookDelta());
    }
    const SceneObject* target = follow.get();
    Vec3 wanted = transform().position();
    if (target) {
        const Vec3 base = target->transform().position();
        wanted = wantedPosition(base);
        if (avoidObstacles) wanted = avoid(base + lookAtOffset, wanted);
    }
    position_ =
        snap || !posed_ ? wanted : glm::mix(position_, wanted, approach(seconds, positionDamping));
    const Quat facing = wantedRotation(position_);
    rotation_ = snap || !posed_ ? facing
                                : glm::slerp(rotation_, facing, approach(seconds, rotationDamping));
    posed_ = true;
}

}  // namespace engine
