/*
 * Maps a pixel to -1 to 1 across the viewport, scales it by the view's half extents at depth 1 and
 * rotates the result into a world-space ray.
 */
#include "engine/camera/ScreenRay.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

Ray screenPointRay(const Transform& camera, float verticalFovDegrees, const Vec2& viewportSize,
                   const Vec2& screenPoint) {
    // At least 1, as both sides are divisors.
    const Vec2 size = glm::max(viewportSize, Vec2{1.f});
    const float x = 2.f * screenPoint.x / size.x - 1.f;
    const float y = 1.f - 2.f * screenPoint.y / size.y;
    const float halfHeight = std::tan(glm::radians(verticalFovDegrees) * 0.5f);
    const Vec3 local{x * halfHeight * size.x / size.y, y * halfHeight, 1.f};
    return Ray{camera.position(), glm::normalize(camera.rotation() * local)};
}

}  // namespace engine
