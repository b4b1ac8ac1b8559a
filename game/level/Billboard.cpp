/*
 * Turns the object towards the camera after the frame's updates, looking the tagged camera up only
 * while none is held.
 */
#include "game/level/Billboard.h"

#include "engine/core/Scene.h"

namespace starmane {

void Billboard::afterFrame() {
    if (!camera) {
        if (engine::SceneObject* main = object().scene().findWithTag("MainCamera")) {
            camera = main->handle();
        }
    }
    if (camera) transform().lookAt(camera->transform().position(), engine::axis::up);
}

}  // namespace starmane
