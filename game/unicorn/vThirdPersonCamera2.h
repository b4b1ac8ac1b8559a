#pragma once

#include "engine/camera/ScreenRay.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <array>
#include <optional>

namespace engine {
class Scene;
class SceneObject;
class VirtualCamera;
}  // namespace engine

namespace starmane {

// The story acts' follow camera: orbits behind a target at a set distance and height, turns
// with the look pad within pitch limits, and keeps out of walls by casting rays at the corners
// of its near plane (and lowers itself under ceilings). It poses the virtual camera on its own
// object, which the scene's camera brain shows.
class vThirdPersonCamera2 : public engine::Component {
  public:
    // The scene's follow camera, found on first request (null when there is none).
    static vThirdPersonCamera2* instance(const engine::Scene& scene);

    engine::Handle<engine::SceneObject> target;
    float smoothCameraRotation = 12.f;
    unsigned cullingLayer = 1u;  // layers that block the camera
    bool lockCamera = false;
    float rightOffset = 0.f;
    float defaultDistance = 2.5f;
    float height = 1.4f;
    float smoothFollow = 10.f;
    float xMouseSensitivity = 3.f;
    float yMouseSensitivity = 3.f;
    float yMinLimit = -40.f;
    float yMaxLimit = 80.f;
    float offSetPlayerPivot = 0.f;
    float checkHeightRadius = 0.4f;
    float clipPlaneMargin = 0.f;
    float forward = -1.f;
    float xMinLimit = -360.f;
    float xMaxLimit = 360.f;
    float cullingHeight = 0.2f;
    float cullingMinDist = 0.1f;
    // The near plane the corner rays aim at.
    float nearPlane = 0.1f;
    float aspect = 16.f / 9.f;
    // The look pad's drags (the engine's "Look" delta, pixels) feed RotateCamera, scaled to
    // look units.
    bool readLookInput = true;
    float lookUnitsPerPixel = 0.1f;
    // With no target, the unicorn (tagged "Player") becomes the main target once it exists.
    bool followPlayer = true;

    // Runtime, readable for tests and other Parts.
    engine::Handle<engine::SceneObject> currentTarget;
    engine::Vec2 movementSpeed{0.f};
    float distance = 5.f;
    float mouseY = 0.f;
    float mouseX = 0.f;
    float currentHeight = 0.f;
    float cullingDistance = 0.f;

    void Init();
    void SetMainTarget(engine::SceneObject* newTarget);
    // Follows `newTarget`, or the main target when null, without starting over.
    void SetTarget(engine::SceneObject* newTarget);
    // Look input; the first while the HUD's look hint shows completes the look tutorial.
    void RotateCamera(float x, float y);
    engine::Ray ScreenPointToRay(const engine::Vec2& point, const engine::Vec2& viewport) const;

    // The hidden transform carrying the orbit rotation (one per camera, reused on retarget).
    engine::SceneObject* lookAtHelper() const { return targetLookAt_.get(); }

    void started() override;
    void frame() override;
    void physicsStep() override;
    void destroyed() override;

  private:
    using Corners = std::array<engine::Vec3, 4>;
    void CameraMovement(float seconds);
    void checkCeiling(const engine::Vec3& pivot);
    Corners nearPlaneCorners(const engine::Vec3& position, const engine::Quat& rotation) const;
    // The nearest hit of rays from `from` to each corner within `reach`, or nothing.
    std::optional<float> nearestHit(const engine::Vec3& from, const Corners& corners,
                                    float reach) const;
    engine::SceneObject& ensureLookAtHelper();
    engine::VirtualCamera* virtualCamera() const;
    void completeLookTutorial();

    engine::Handle<engine::SceneObject> targetLookAt_;
};

}  // namespace starmane
