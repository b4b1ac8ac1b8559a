/*
 * Fades the screen and moves the game camera between its follow rig and fixed viewpoints. Each
 * camera call settles which rig is meant, by the hub's flag or by a fixed choice, and detaches or
 * attaches it. A glide is a sequence that moves the camera a little at each step. Its handle is
 * shared by the set-up and reset calls, which stop a running glide so that it cannot overwrite the
 * new pose.
 */
#include "game/level/CutScenesManager.h"

#include "engine/camera/ScreenFade.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/level/GameManagerScript.h"
#include "game/unicorn/vThirdPersonCamera2.h"

#include <algorithm>

namespace starmane {

// At rate 7, a step of 0.02 s covers 0.14 of the way. A step of 0.2 s would give 1.4, which is
// clamped to 1 so the camera cannot overshoot.
float glideFraction(float rate, float seconds) {
    return std::clamp(rate * seconds, 0.f, 1.f);
}

// Both limits must hold: a camera in the right place that is still turning has not arrived.
bool glideArrived(const engine::Vec3& position, const engine::Quat& rotation,
                  const engine::Vec3& targetPosition, const engine::Quat& targetRotation) {
    return engine::angleBetween(rotation, targetRotation) < 0.1f &&
           glm::distance(position, targetPosition) < 0.01f;
}

void CutScenesManager::created() {
    instance.replace(*this);
}

void CutScenesManager::destroyed() {
    instance.release(*this);
}

// The name speaks of the black layer, the engine's call of the picture: fading black in is fading
// the picture out.
void CutScenesManager::FadeInScreen() {
    if (engine::ScreenFade* fade = anime.get()) fade->fadeOut(fadeSeconds);
}

void CutScenesManager::FadeOutScreen() {
    if (engine::ScreenFade* fade = anime.get()) fade->fadeIn(fadeSeconds);
}

// Without a hub the first rig is meant.
bool CutScenesManager::secondRig() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    return hub && hub->Cam2Enabled;
}

// Falls back to the first rig when the second is wanted but not set.
engine::SceneObject* CutScenesManager::followRig() const {
    if (secondRig() && followCamera2) return &followCamera2->object();
    return followCamera ? &followCamera->object() : nullptr;
}

// The second rig has two parts to switch off, its own component and the virtual camera on the same
// object; the first is a virtual camera only.
void CutScenesManager::detach(bool second) {
    if (second) {
        if (vThirdPersonCamera2* rig = followCamera2.get()) {
            rig->followPlayer = false;
            rig->SetMainTarget(nullptr);
            rig->setEnabled(false);
            if (auto* camera = rig->object().getComponent<engine::VirtualCamera>()) {
                camera->setEnabled(false);
            }
        }
        return;
    }
    if (engine::VirtualCamera* rig = followCamera.get()) {
        rig->follow = {};
        rig->lookAt = {};
        rig->setEnabled(false);
    }
}

void CutScenesManager::attach(bool second, engine::SceneObject* target) {
    if (second) {
        if (vThirdPersonCamera2* rig = followCamera2.get()) {
            rig->setEnabled(true);
            if (auto* camera = rig->object().getComponent<engine::VirtualCamera>()) {
                camera->setEnabled(true);
            }
            rig->SetMainTarget(target);
        }
        return;
    }
    if (engine::VirtualCamera* rig = followCamera.get()) {
        // A null target clears both handles, yet the rig is still switched on.
        const engine::Handle<engine::SceneObject> followed = target ? target->handle() : nullptr;
        rig->follow = followed;
        rig->lookAt = followed;
        rig->setEnabled(true);
    }
}

// A null target still detaches the rig and stops a running glide.
void CutScenesManager::SetUpCamera(engine::SceneObject* target) {
    detach(secondRig());
    // A new glide replaces the running one, so two never pull the camera apart.
    stopSequence(glide_);
    if (target) glide_ = startSequence(glide(target->handle()));
}

engine::Sequence CutScenesManager::glide(engine::Handle<engine::SceneObject> target) {
    const double end = engine().time().time() + glideTimeCap;
    // Target and camera are checked again at each step, since either can disappear during the
    // wait. The target's pose is read again as well, so a moving target is followed.
    while (target && mainCamera) {
        engine::Transform& camera = mainCamera->transform();
        const engine::Vec3 position = target->transform().position();
        const engine::Quat rotation = target->transform().rotation();
        // Rotations are compared as rotations: Euler angles of the same pose can differ by
        // 360 degrees and never converge. The time cap lands it whatever happens.
        if (glideArrived(camera.position(), camera.rotation(), position, rotation) ||
            engine().time().time() >= end) {
            camera.setPositionAndRotation(position, rotation);
            co_return;
        }
        // The fraction applies to what is left, not to the whole way, so the glide slows as it
        // nears: at 0.14 a step, 10 units leave 8.6, then about 7.4. That is why the exact pose is
        // set above once the camera is close enough.
        const float t = glideFraction(glideRate, engine().time().delta());
        camera.setPositionAndRotation(glm::mix(camera.position(), position, t),
                                      glm::slerp(camera.rotation(), rotation, t));
        co_await engine::wait(0.02);
    }
}

void CutScenesManager::SetUpCameraDirect(engine::SceneObject* target) {
    stopSequence(glide_);
    // With the second rig, the rig is switched on and given the same target at which the camera is
    // then placed.
    if (secondRig()) {
        attach(true, target);
    } else {
        detach(false);
    }
    if (target && mainCamera) {
        mainCamera->transform().setPositionAndRotation(target->transform().position(),
                                                       target->transform().rotation());
    }
}

// Detaches the second rig whatever the hub's flag says.
void CutScenesManager::SetUpCameraDirect2(engine::SceneObject* target) {
    stopSequence(glide_);
    detach(true);
    if (target && mainCamera) {
        mainCamera->transform().setPositionAndRotation(target->transform().position(),
                                                       target->transform().rotation());
    }
}

void CutScenesManager::resetCamera(engine::SceneObject* target) {
    stopSequence(glide_);
    attach(secondRig(), target);
}

// Attaches the second rig whatever the hub's flag says, as the counterpart of
// SetUpCameraDirect2().
void CutScenesManager::resetCamera2(engine::SceneObject* target) {
    stopSequence(glide_);
    attach(true, target);
}

}  // namespace starmane
