/*
 * Measures the camera's distance each frame and switches `look` on or off to match.
 */
#include "game/level/CameraShy.h"

#include "engine/core/Scene.h"

namespace starmane {

void CameraShy::frame() {
    engine::SceneObject* shown = look.get();
    if (!shown) return;
    // The search repeats each frame until a camera is found, and again if the handle empties.
    if (!camera_) {
        if (engine::SceneObject* found = object().scene().findWithTag("MainCamera")) {
            camera_ = found->handle();
        }
    }
    const engine::SceneObject* eye = camera_.get();
    if (!eye) return;
    // From its middle, a metre above its hooves.
    const engine::Vec3 middle = shown->transform().position() + engine::Vec3(0.f, 1.f, 0.f);
    const float away = glm::length(eye->transform().position() - middle);
    const bool wanted = away >= radius;
    // At exactly `radius` it shows; setActive runs only on a change.
    if (shown->activeSelf() != wanted) shown->setActive(wanted);
}

}  // namespace starmane
