/*
 * Keeps a camera behind a followed object in two stages. Look input only changes the wanted angles
 * mouseX and mouseY; the physics step then turns a helper object toward them, shortens the
 * distance where rays meet a wall, and poses the camera from the result. A main target has to be
 * set first, because Init() creates that helper and CameraMovement() does nothing without it. The
 * distance and height fields carry over between steps, which is what makes the camera ease back
 * out after an obstacle.
 */
#include "game/unicorn/vThirdPersonCamera2.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"

#include <algorithm>
#include <cmath>

namespace starmane {
namespace {

using engine::Vec3;

float clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

// Wraps an angle into -360..360, then keeps it within the limits.
float clampAngle(float angle, float min, float max) {
    // Wrapping lets the yaw run on past a full circle: 370 becomes 10, the same direction, where
    // the clamp alone would stop the turn at 360.
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return std::clamp(angle, min, max);
}

// Euler angles read back in 0..360; the orbit counts them from -180.
float signedAngle(float degrees) {
    // A pitch read back as 350 becomes -10. Left as 350, it would be clamped to the upper pitch
    // limit on the next drag.
    return degrees > 180.f ? degrees - 360.f : degrees;
}

constexpr float kClearance = 0.2f;  // kept between the camera and what blocks it

}  // namespace

vThirdPersonCamera2* vThirdPersonCamera2::instance(const engine::Scene& scene) {
    static engine::Handle<vThirdPersonCamera2> found;
    // The cached camera counts only while it lives in the scene asked about; after a scene change
    // the search runs again. A failed search leaves the handle empty, so the next call searches
    // once more.
    if (vThirdPersonCamera2* known = found.get(); known && &known->object().scene() == &scene) {
        return known;
    }
    vThirdPersonCamera2* camera = scene.findComponent<vThirdPersonCamera2>(true);
    found = camera ? engine::handleTo(*camera) : engine::Handle<vThirdPersonCamera2>();
    return camera;
}

void vThirdPersonCamera2::started() {
    // A target given before the first frame has been set up already (and may be followed
    // through SetTarget): starting over would drop that.
    if (!targetLookAt_) Init();
}

void vThirdPersonCamera2::Init() {
    engine::SceneObject* main = target.get();
    if (!main) return;
    currentTarget = target;
    const engine::Transform& followed = main->transform();
    ensureLookAtHelper().transform().setPositionAndRotation(followed.position(),
                                                            followed.rotation());
    const Vec3 angles = followed.eulerAngles();
    // The orbit starts from the target's own facing, which puts the camera at its back while
    // `forward` is negative.
    mouseY = signedAngle(angles.x);
    mouseX = signedAngle(angles.y);
    // Set outright rather than eased, because the zero-second CameraMovement() below has no time
    // in which to ease anything.
    distance = defaultDistance;
    cullingDistance = distance;
    currentHeight = height;
    // Behind the target from the first frame, not only after the next physics step.
    CameraMovement(0.f);
}

engine::SceneObject& vThirdPersonCamera2::ensureLookAtHelper() {
    if (engine::SceneObject* helper = targetLookAt_.get()) return *helper;
    engine::SceneObject& helper = object().scene().createObject("targetLookAt");
    targetLookAt_ = helper.handle();
    return helper;
}

void vThirdPersonCamera2::SetMainTarget(engine::SceneObject* newTarget) {
    // Null clears both targets and Init() returns early, so the camera keeps its last pose. With
    // followPlayer on, frame() then looks for the tagged unicorn again.
    target = newTarget ? newTarget->handle() : engine::Handle<engine::SceneObject>();
    currentTarget = target;
    Init();
}

void vThirdPersonCamera2::SetTarget(engine::SceneObject* newTarget) {
    currentTarget = newTarget ? newTarget->handle() : target;
}

void vThirdPersonCamera2::RotateCamera(float x, float y) {
    mouseX += x * xMouseSensitivity;
    mouseY -= y * yMouseSensitivity;
    movementSpeed = {x, -y};
    // While locked, the angles just added up are replaced by those of the followed object's root,
    // and neither the limits nor the tutorial come into play.
    if (lockCamera) {
        if (engine::SceneObject* followed = currentTarget.get()) {
            const Vec3 angles = followed->transform().root().eulerAngles();
            mouseY = signedAngle(angles.x);
            mouseX = signedAngle(angles.y);
        }
        return;
    }
    mouseY = clampAngle(mouseY, yMinLimit, yMaxLimit);
    mouseX = clampAngle(mouseX, xMinLimit, xMaxLimit);
    if (x != 0.f || y != 0.f) completeLookTutorial();
}

void vThirdPersonCamera2::completeLookTutorial() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    const HUDScript* hud =
        hub && hub->HUDObject ? hub->HUDObject->getComponent<HUDScript>() : nullptr;
    engine::SceneObject* hint = hud ? hud->LookPadTut.get() : nullptr;
    // Hiding the hint also closes this path, so the constant is written on the first real look and
    // not on later ones.
    if (!hint || !hint->activeSelf()) return;
    hint->setActive(false);
    GameConstants::updateConstant(keys::LookPadTutorial.name, 1);
}

engine::Ray vThirdPersonCamera2::ScreenPointToRay(const engine::Vec2& point,
                                                  const engine::Vec2& viewport) const {
    // The same 60 degree fallback as in nearPlaneCorners(), so that picking and wall checks assume
    // one field of view.
    const engine::VirtualCamera* camera = virtualCamera();
    return engine::screenPointRay(transform(), camera ? camera->fieldOfView : 60.f, viewport,
                                  point);
}

engine::VirtualCamera* vThirdPersonCamera2::virtualCamera() const {
    return object().getComponent<engine::VirtualCamera>();
}

void vThirdPersonCamera2::frame() {
    if (!target && followPlayer) {
        if (engine::SceneObject* unicorn = object().scene().findWithTag("Player")) {
            SetMainTarget(unicorn);
        }
    }
    if (!readLookInput) return;
    if (const engine::Input* input = engine().service<engine::Input>()) {
        const engine::Vec2 look = input->lookDelta() * lookUnitsPerPixel;
        if (look != engine::Vec2(0.f)) RotateCamera(look.x, look.y);
    }
}

void vThirdPersonCamera2::physicsStep() {
    CameraMovement(engine().time().delta());
}

vThirdPersonCamera2::Corners vThirdPersonCamera2::nearPlaneCorners(
    const Vec3& position, const engine::Quat& rotation) const {
    const engine::VirtualCamera* camera = virtualCamera();
    const float fieldOfView = camera ? camera->fieldOfView : 60.f;
    // Half the field of view spans half the plane: 60 degrees at a near plane of 0.1 gives about
    // 0.058 up, and about 0.103 sideways at 16:9.
    const float halfHeight =
        std::tan(glm::radians(fieldOfView) * 0.5f) * nearPlane * (1.f + clipPlaneMargin);
    const float halfWidth = halfHeight * aspect;
    const Vec3 centre = position + rotation * engine::axis::forward * nearPlane;
    const Vec3 right = rotation * engine::axis::right * halfWidth;
    const Vec3 up = rotation * engine::axis::up * halfHeight;
    return {centre - right + up, centre + right + up, centre - right - up, centre + right - up};
}

std::optional<float> vThirdPersonCamera2::nearestHit(const Vec3& from, const Corners& corners,
                                                     float reach) const {
    engine::Physics* physics = engine().service<engine::Physics>();
    // With no reach there is nothing to block, as when a wall has already pushed the camera onto
    // its pivot.
    if (!physics || reach <= 0.f) return std::nullopt;
    std::optional<float> nearest;
    for (const Vec3& corner : corners) {
        const Vec3 toward = corner - from;
        const float length = glm::length(toward);
        // A corner on the starting point has no direction, and dividing by its length would give
        // an invalid ray.
        if (length < 1e-5f) continue;
        const auto hit = physics->raycast(from, toward / length, reach, cullingLayer);
        if (hit && (!nearest || hit->distance < *nearest)) nearest = hit->distance;
    }
    return nearest;
}

void vThirdPersonCamera2::checkCeiling(const Vec3& pivot) {
    engine::Physics* physics = engine().service<engine::Physics>();
    if (!physics) return;
    const auto hit = physics->sphereCast(pivot, checkHeightRadius, engine::axis::up,
                                         cullingHeight + kClearance, cullingLayer);
    const float span = cullingHeight - height;
    // Equal heights leave nothing to blend between and would divide by zero below.
    if (!hit || std::abs(span) < 1e-5f) return;
    cullingHeight = lerp(height, cullingHeight, (hit->distance - kClearance - height) / span);
}

void vThirdPersonCamera2::CameraMovement(float seconds) {
    engine::SceneObject* followed = currentTarget.get();
    engine::SceneObject* helper = targetLookAt_.get();
    if (!target || !followed || !helper) return;
    // Recovers from an earlier wall a little per step: at 1.0 with a default of 2.5, smoothFollow
    // 10 and a step of 0.02 s, the distance becomes 1.3. The culling distance follows more slowly,
    // without the smoothing factor.
    distance = lerp(distance, defaultDistance, smoothFollow * seconds);
    cullingDistance = lerp(cullingDistance, distance, seconds);

    engine::Transform& lookAt = helper->transform();
    // Normalizing makes rightOffset change the angle of the camera and not its distance. `forward`
    // and rightOffset must not both be zero, as a zero vector has no direction.
    const Vec3 direction =
        glm::normalize(forward * lookAt.forward() + rightOffset * lookAt.right());
    const Vec3 pivot = followed->transform().position() + Vec3(0.f, offSetPlayerPivot, 0.f);
    const Vec3 desired = pivot + Vec3(0.f, height, 0.f);
    Vec3 current = pivot + Vec3(0.f, currentHeight, 0.f);
    // Both sets of corners use the eased distance, before a wall found below shortens it.
    const Corners atCurrent = nearPlaneCorners(current + direction * distance, lookAt.rotation());
    const Corners atDesired = nearPlaneCorners(desired + direction * distance, lookAt.rotation());

    checkCeiling(pivot);
    // The extra reach also catches a wall just behind the camera. A hit at 1.5 sets the distance
    // to 1.3, keeping the clearance.
    if (const auto hit = nearestHit(desired, atDesired, distance + kClearance)) {
        cullingDistance = *hit;
        // Never behind the pivot: a wall closer than the clearance leaves the camera on it.
        distance = std::max(*hit - kClearance, 0.f);
        if (distance < defaultDistance) {
            // Very close walls also lower the camera. With cullingMinDist 0.1, a hit at 0.15
            // blends halfway between cullingHeight and height, while 0.2 or more keeps the full
            // height. A zero cullingMinDist skips the division and the lowering.
            const float blend =
                cullingMinDist > 0.f ? (*hit - cullingMinDist) / cullingMinDist : 1.f;
            currentHeight = lerp(cullingHeight, height, blend);
            current = pivot + Vec3(0.f, currentHeight, 0.f);
        }
    } else {
        currentHeight = height;
    }
    if (nearestHit(current, atCurrent, distance)) {
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow.
        distance = std::clamp(cullingDistance, 0.f, std::max(defaultDistance, 0.f));
    }

    // Shifting the point sideways by the camera's own side offset keeps the view parallel to the
    // helper's forward axis instead of turning it in toward the target.
    const Vec3 lookPoint = current + lookAt.forward() * 2.f +
                           lookAt.right() * glm::dot(direction * distance, lookAt.right());
    lookAt.setPosition(current);
    const engine::Quat wanted = engine::fromEulerDegrees({mouseY, mouseX, 0.f});
    // The turn is applied after `direction` was taken, so it moves the camera from the next step
    // on. The clamp stops a long step from overshooting the wanted rotation.
    lookAt.setRotation(
        glm::slerp(lookAt.rotation(), wanted, clamp01(smoothCameraRotation * seconds)));

    const Vec3 position = current + direction * distance;
    transform().setPositionAndRotation(position, engine::lookRotation(lookPoint - position));
    // The look speed covers only input since the last step, so it is cleared once that step is
    // done.
    movementSpeed = {0.f, 0.f};
}

void vThirdPersonCamera2::destroyed() {
    // The helper is a separate scene object made by this camera, so it has to be removed along
    // with it.
    if (engine::SceneObject* helper = targetLookAt_.get()) helper->scene().destroy(*helper);
}

}  // namespace starmane
