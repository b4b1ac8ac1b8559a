#include "game/level/NavmeshPathDraw.h"

#include "engine/core/Engine.h"
#include "engine/effects/LineRenderer.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

namespace starmane {
namespace {

// How far above a point the ground ray starts, so a point standing on the ground (or a hair
// under it) still finds it.
constexpr float kRayLift = 1.f;
constexpr float kRayLength = 10000.f;

}  // namespace

engine::LineRenderer* NavmeshPathDraw::line() const {
    return object().getComponent<engine::LineRenderer>();
}

void NavmeshPathDraw::activated() {
    if (engine::LineRenderer* drawn = line()) {
        drawn->useWorldSpace = true;
        drawn->startWidth = 0.5f;
        drawn->endWidth = 0.5f;
        drawn->textureMode = engine::LineTextureMode::Tile;
        // Facing the camera: the drawer rides on the unicorn, whose own axes would stand the
        // ribbon on its edge.
        drawn->alignment = engine::LineAlignment::View;
    }
    path_.clear();
    Draw();
    startCalculate();
}

void NavmeshPathDraw::deactivated() {
    calculating_ = false;
}

void NavmeshPathDraw::startCalculate() {
    calculating_ = true;
    time_ = 0.f;
}

// The ground's own height under the point: that of the surface the ray meets, not of the
// origin of whatever object owns that surface (a terrain's origin is its lowest corner).
engine::Vec3 NavmeshPathDraw::onGround(const engine::Vec3& point) const {
    auto* physics = engine().service<engine::Physics>();
    if (!physics) return point;
    const auto hit = physics->raycast(point + engine::Vec3(0.f, kRayLift, 0.f),
                                      engine::Vec3(0.f, -1.f, 0.f), kRayLength, groundLayers);
    return hit ? engine::Vec3(point.x, hit->point.y, point.z) : point;
}

void NavmeshPathDraw::Draw() {
    if (!destination) return;
    stopped_ = false;
    engine::LineRenderer* drawn = line();
    if (drawn && lineMaterial) drawn->startColor = drawn->endColor = *lineMaterial;
    const engine::Vec3 from = onGround(transform().position());
    const engine::Vec3 to = onGround(destination->transform().position());
    path_.clear();
    const auto* navigation = engine().service<engine::Navigation>();
    if (navigation && navigation->ready()) {
        engine::NavPath found = navigation->findPath(from, to);
        // A route that stops short of the destination would lead the player astray.
        if (found.status == engine::PathStatus::Complete) path_ = std::move(found.corners);
    }
    if (!drawn) return;
    std::vector<engine::Vec3> points;
    points.reserve(path_.size());
    for (const engine::Vec3& corner : path_) points.push_back(corner + OffsetFromGround);
    drawn->setPositions(std::move(points));
}

void NavmeshPathDraw::Stop() {
    stopped_ = true;
    if (engine::LineRenderer* drawn = line()) drawn->setPositions({});
}

void NavmeshPathDraw::frame() {
    if (!calculating_ || !recalculatePath || stopped_) return;
    time_ += engine().time().delta();
    if (time_ < recalculationTime) return;
    time_ = 0.f;
    Draw();
}

}  // namespace starmane
