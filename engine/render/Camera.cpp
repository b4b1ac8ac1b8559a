/*
 * Turns a camera's transform, lens settings and viewport into matrices, and projects world points
 * to window pixels. worldToScreen() chains the rest: the viewport's aspect feeds the projection,
 * which takes its field of view from the live virtual camera if there is one.
 */
#include "engine/render/Camera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine::render {

Mat4 Camera::viewMatrix() const {
    // The world's forward is +Z; OpenGL looks down -Z, so one flip makes them agree.
    const Mat4 cameraToWorld =
        glm::translate(Mat4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
    // Built from position and rotation alone, so the object's scale does not distort the view.
    return glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    const float near = std::max(nearClip, 1e-4f);
    // Keeps the depth range from collapsing: near 0.1 with far 0.05 gives far 0.2.
    const float far = std::max(farClip, near * 2.f);
    const float fov = std::clamp(effectiveFieldOfView(), 1.f, 179.f);
    return glm::perspective(glm::radians(fov), aspect > 0.f ? aspect : 1.f, near, far);
}

float Camera::effectiveFieldOfView() const {
    const auto* brain = object().getComponent<CameraBrain>();
    return brain != nullptr && brain->enabled() && brain->liveCamera() != nullptr
               ? brain->fieldOfView()
               : fieldOfView;
}

float Camera::aspectIn(Vec2 windowSize) const {
    const float width = windowSize.x * viewport.width;
    const float height = windowSize.y * viewport.height;
    return height > 0.f ? width / height : 1.f;
}

std::optional<Vec2> Camera::worldToScreen(const Vec3& world, Vec2 windowSize) const {
    const Vec4 clip = projectionMatrix(aspectIn(windowSize)) * viewMatrix() * Vec4(world, 1.f);
    if (clip.w <= 0.f) return std::nullopt;
    const Vec2 ndc = Vec2(clip) / clip.w;
    const float x = (viewport.x + (ndc.x * 0.5f + 0.5f) * viewport.width) * windowSize.x;
    const float yUp = (viewport.y + (ndc.y * 0.5f + 0.5f) * viewport.height) * windowSize.y;
    // Flips to a top-left origin: in a full 800×600 viewport, ndc (0, 0.5) gives yUp 450 and the
    // pixel (400, 150).
    return Vec2(x, windowSize.y - yUp);
}

}  // namespace engine::render
