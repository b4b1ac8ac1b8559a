#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0.f, 0.f, 1.f};  // unit length
    Vec3 at(float distance) const { return origin + direction * distance; }
};

// The ray from a perspective camera through a screen point (pixels, origin at the top left,
// y down) of a viewport of `viewportSize` pixels, for picking with the physics queries.
Ray screenPointRay(const Transform& camera, float verticalFovDegrees, const Vec2& viewportSize,
                   const Vec2& screenPoint);

}  // namespace engine
