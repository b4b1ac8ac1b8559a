/*
 * Finds the scene object under a screen point by casting a physics ray from the camera the player
 * looks through. pick() needs the UI system as well, because the ray is built from the window size
 * it reports.
 */
#include "engine/ui/CameraPicker.h"

#include "engine/camera/ScreenRay.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine::ui {

const render::Camera* mainCamera(const Scene& scene) {
    if (const SceneObject* tagged = scene.findWithTag("MainCamera")) {
        // A tagged object whose camera is missing or disabled does not end the search; the scan
        // below still runs.
        if (const auto* camera = tagged->getComponent<render::Camera>();
            camera && camera->enabled())
            return camera;
    }
    // Otherwise the camera drawn last over the whole window: what the player looks through.
    const render::Camera* best = nullptr;
    for (const render::Camera* camera : scene.findComponents<render::Camera>()) {
        const bool fullWindow = camera->viewport.width >= 1.f && camera->viewport.height >= 1.f;
        // The strict comparison keeps the first camera found among those of equal depth.
        if (camera->enabled() && fullWindow && (!best || camera->depth > best->depth))
            best = camera;
    }
    return best;
}

SceneObject* CameraPicker::pick(Vec2 screenPoint) const {
    auto* physics = engine_.service<Physics>();
    const auto* ui = UiSystem::of(engine_);
    const render::Camera* camera = mainCamera(const_cast<Engine&>(engine_).scene());
    if (!physics || !ui || !camera) return nullptr;
    const Ray ray = screenPointRay(camera->transform(), camera->effectiveFieldOfView(),
                                   ui->screenSize(), screenPoint);
    // The hit must lie within `reach` of the ray's origin.
    const auto hit = physics->raycast(ray, reach, allLayers, true);
    return hit ? hit->object : nullptr;
}

}  // namespace engine::ui
