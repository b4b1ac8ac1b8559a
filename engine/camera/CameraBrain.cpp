/*
 * Each frame picks the top-ranked virtual camera, has it update its pose and writes that pose to
 * this object's transform. While a blend runs, the result lies between the pose saved at the last
 * switch and the new camera's current pose, so the blend follows a camera that is itself moving.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

CameraBrain* CameraBrain::live(const Scene& scene) {
    for (CameraBrain* brain : scene.findComponents<CameraBrain>()) {
        if (brain->activeAndEnabled()) return brain;
    }
    return nullptr;
}

VirtualCamera* CameraBrain::pickLive(const Scene& scene) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : scene.findComponents<VirtualCamera>()) {
        if (!camera->activeAndEnabled()) continue;
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority &&
             camera->activationOrder() > best->activationOrder())) {
            best = camera;
        }
    }
    return best;
}

void CameraBrain::afterFrame() {
    VirtualCamera* best = pickLive(object().scene());
    // Switching comes before updatePose(), since it clears posed_ and so makes the new camera take
    // its first pose undamped.
    if (best != live_.get()) switchTo(best);
    if (!best) return;
    const float seconds = engine().time().delta();
    best->updatePose(seconds, false);
    if (!blending()) {
        apply(best->position(), best->rotation(), best->fieldOfView);
        return;
    }
    blendElapsed_ += seconds;
    // The divisor is above zero here, as blending() held with the elapsed time counted up from 0.
    // At 0.125 of 0.5 seconds the ratio 0.25 eases to about 0.16.
    const float t = glm::smoothstep(0.f, 1.f, std::clamp(blendElapsed_ / blendDuration_, 0.f, 1.f));
    apply(glm::mix(blendFromPosition_, best->position(), t),
          glm::slerp(blendFromRotation_, best->rotation(), t),
          glm::mix(blendFromFieldOfView_, best->fieldOfView, t));
}

void CameraBrain::switchTo(VirtualCamera* camera) {
    if (VirtualCamera* old = live_.get()) old->live_ = false;
    // Read before live_ is replaced; with no earlier camera the switch is a cut.
    const bool hadCamera = live_.get() != nullptr;
    live_ = camera ? handleTo(*camera) : Handle<VirtualCamera>();
    if (!camera) return;
    camera->live_ = true;
    camera->posed_ = false;  // a camera going live starts from where it wants to be
    // Taken from the object's present pose, so a switch in mid-blend carries on without a jump.
    blendFromPosition_ = transform().position();
    blendFromRotation_ = transform().rotation();
    blendFromFieldOfView_ = fieldOfView_;
    blendElapsed_ = 0.f;
    blendDuration_ = hadCamera ? blendSeconds : 0.f;
}

void CameraBrain::apply(const Vec3& position, const Quat& rotation, float fieldOfView) {
    transform().setPositionAndRotation(position, rotation);
    fieldOfView_ = fieldOfView;
}

}  // namespace engine
