#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class SceneObject;

// Where a camera should be: a pose source with follow and look-at targets, an offset, damping,
// orbit input and obstacle avoidance. The scene's CameraBrain moves the real camera to the live
// one: the enabled virtual camera with the highest priority (the latest activated on a tie).
// Without a follow target the pose is the object's own transform.
class VirtualCamera : public Component {
  public:
    int priority = 10;
    Handle<SceneObject> follow;
    Handle<SceneObject> lookAt;
    // From the follow target, in the target's yaw frame (or the world's) before orbiting.
    Vec3 followOffset{0.f, 2.5f, -6.f};
    bool offsetInTargetYaw = true;
    Vec3 lookAtOffset{0.f, 1.f, 0.f};  // the point looked at, from the look-at target
    // Seconds to cover most (about 63 %) of the way to the wanted pose; 0 follows rigidly.
    float positionDamping = 0.f;
    float rotationDamping = 0.f;
    float fieldOfView = 60.f;  // vertical, degrees
    // Orbit from the touch pad (or any "Look" input when orbitFromInput): degrees per pixel;
    // pitch kept in the limits.
    float orbitSpeed = 0.2f;
    bool orbitFromInput = false;
    float minPitch = -30.f;
    float maxPitch = 60.f;
    // Pulls the camera in front of obstacles between the look-at point and the camera.
    bool avoidObstacles = false;
    float avoidanceRadius = 0.25f;
    unsigned obstacleMask = ~0u;

    void orbit(const Vec2& delta);
    float orbitYaw() const { return orbitYaw_; }
    float orbitPitch() const { return orbitPitch_; }
    void resetOrbit() { orbitYaw_ = orbitPitch_ = 0.f; }

    // The pose this camera wants now, damped from the last one over `seconds`. Called by the
    // brain every frame; `snap` skips damping (first frame, after a cut).
    void updatePose(float seconds, bool snap);
    const Vec3& position() const { return position_; }
    const Quat& rotation() const { return rotation_; }

    bool isLive() const { return live_; }
    std::uint64_t activationOrder() const { return activationOrder_; }

    void activated() override;

  private:
    friend class CameraBrain;

    Vec3 wantedPosition(const Vec3& pivot) const;
    Vec3 avoid(const Vec3& pivot, const Vec3& wanted) const;
    Quat wantedRotation(const Vec3& position) const;

    Vec3 position_{0.f};
    Quat rotation_ = identityRotation();
    float orbitYaw_ = 0.f;
    float orbitPitch_ = 0.f;
    bool live_ = false;
    bool posed_ = false;
    std::uint64_t activationOrder_ = 0;
};

}  // namespace engine
