#include "game/level/NavmeshPathDraw.h"

#include "engine/core/Engine.h"
#include "engine/effects/LineRenderer.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace starmane {
namespace {

// How far above a point the ground ray starts, so a point standing on the ground (or a hair
// under it) still finds it.
constexpr float kRayLift = 1.f;
constexpr float kRayLength = 10000.f;
// Metres between the points the line is put down at along a straight stretch.
constexpr float kGroundStep = 1.5f;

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
    if (drawn) drawn->setPositions(alongTheGround(path_));
}

// The corners, with points put down on the ground between them: a straight stretch between
// two corners would otherwise cut through the hill it crosses.
std::vector<engine::Vec3> NavmeshPathDraw::alongTheGround(
    const std::vector<engine::Vec3>& corners) const {
    std::vector<engine::Vec3> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (i > 0) {
            const engine::Vec3 from = corners[i - 1];
            const engine::Vec3 along = corners[i] - from;
            const int pieces = static_cast<int>(std::ceil(glm::length(along) / kGroundStep));
            for (int k = 1; k < pieces; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(pieces);
                points.push_back(onGround(from + along * t) + OffsetFromGround);
            }
        }
        points.push_back(corners[i] + OffsetFromGround);
    }
    return points;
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
