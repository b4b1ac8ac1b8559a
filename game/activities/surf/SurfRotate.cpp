/*
 * Levels the object along the surface it sits between: two rays cast from its position, ahead and
 * behind, give the line it should follow. The rotation is set once at start, and only when both
 * rays hit.
 */
#include "game/activities/surf/SurfRotate.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace starmane {
namespace {

constexpr float kTiny = 1e-4f;
// As far as any world reaches.
constexpr float kUnlimited = 10000.f;

}  // namespace

void SurfRotate::started() {
    auto* physics = engine().service<engine::Physics>();
    if (!physics) return;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 ahead = transform().forward();
    const auto front = physics->raycast(from, ahead, kUnlimited, layerMask);
    const auto back = physics->raycast(from, -ahead, kUnlimited, layerMask);
    if (!front || !back) return;
    const engine::Vec3 along = front->point - back->point;
    if (glm::length(along) < kTiny) return;
    const engine::Vec3 right = transform().right();
    // With right (1,0,0) and along (0,0,2), up is (0,2,0) and look (0,0,2); look is along without
    // its sideways part.
    const engine::Vec3 up = glm::cross(right, -along);
    const engine::Vec3 look = glm::cross(right, up);
    if (glm::length(up) < kTiny || glm::length(look) < kTiny) return;
    upright = glm::normalize(up);
    transform().setRotation(engine::lookRotation(glm::normalize(look), upright));
}

}  // namespace starmane
