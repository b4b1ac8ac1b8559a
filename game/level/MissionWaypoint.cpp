#include "game/level/MissionWaypoint.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace starmane {
namespace {

using engine::Vec2;
using engine::Vec3;

// Clamps into [low, high]; a screen too small for the marker puts it in the middle.
float keepInside(float value, float low, float high) {
    if (high < low) return (low + high) * 0.5f;
    return std::clamp(value, low, high);
}

// Window pixels (y down) of a world point, also for points behind the camera (mirrored, as
// the perspective divide leaves them), so the marker can pick the edge to sit on.
Vec2 project(const engine::render::Camera& camera, const Vec3& world, Vec2 screen) {
    const engine::Vec4 clip = camera.projectionMatrix(camera.aspectIn(screen)) *
                              camera.viewMatrix() * engine::Vec4(world, 1.f);
    // A point in the camera's own plane has no projection; treat it as just behind.
    const float w = std::abs(clip.w) < 1e-5f ? -1e-5f : clip.w;
    const Vec2 ndc = Vec2(clip) / w;
    return {(ndc.x * 0.5f + 0.5f) * screen.x, (0.5f - ndc.y * 0.5f) * screen.y};
}

}  // namespace

Vec2 placeWaypointMarker(Vec2 projected, bool behind, Vec2 markerSize, Vec2 screenSize,
                         float hight) {
    const Vec2 half = markerSize * 0.5f;
    const float minX = half.x;
    const float maxX = screenSize.x - half.x;
    Vec2 at = projected;
    if (behind) at.x = projected.x < screenSize.x * 0.5f ? maxX : minX;
    return {keepInside(at.x, minX, maxX), keepInside(at.y, half.y + hight, screenSize.y - half.y)};
}

std::string waypointMeterText(float distance) {
    return engine::format("{}\"", static_cast<long long>(std::trunc(std::max(distance, 0.f))));
}

engine::SceneObject* MissionWaypoint::view() {
    if (!viewer) {
        if (engine::SceneObject* camera = object().scene().findWithTag("MainCamera")) {
            viewer = camera->handle();
        }
    }
    return viewer.get();
}

void MissionWaypoint::show(bool visible) {
    if (img && img->object().activeSelf() != visible) img->object().setActive(visible);
}

bool MissionWaypoint::place() {
    engine::SceneObject* eye = view();
    auto* camera = eye ? eye->getComponent<engine::render::Camera>() : nullptr;
    auto* marker = img ? img->rectTransform() : nullptr;
    auto* area = marker && marker->object().parentObject()
                     ? marker->object().parentObject()->getComponent<engine::ui::RectTransform>()
                     : nullptr;
    // A target switched off (a ring passed, a pickup taken) or being destroyed is no place to go.
    const bool goal = target && target->activeInHierarchy() && !target->destroyPending();
    if (!goal || !camera || !area) {
        show(false);
        return false;
    }
    show(true);
    const engine::ui::UiSystem* ui = engine::ui::UiSystem::of(engine());
    const Vec2 screen = ui ? ui->screenSize() : engine::ui::UiSystem::defaultScreenSize;
    const Vec3 aim = target->transform().position() + offset;
    const engine::Transform& from = eye->transform();
    const bool behind = glm::dot(aim - from.position(), from.forward()) < 0.f;
    const Vec2 scale = area->pixelScale();
    // It keeps to its parent's rect, the HUD's: clear of a banner's strip as the HUD is.
    const engine::ui::Rect& room = area->screenRect();
    const Vec2 inRoom =
        placeWaypointMarker(project(*camera, aim, screen) - room.min, behind,
                            marker->screenRect().size(), room.size(), hight * scale.y);
    // The marker hangs from its parent's top-left corner, in reference units.
    marker->setAnchors(Vec2(0.f), Vec2(0.f));
    marker->anchoredPosition = inRoom / glm::max(scale, Vec2(1e-4f));
    if (meter) {
        meter->text =
            waypointMeterText(glm::distance(target->transform().position(), from.position()));
    }
    return true;
}

}  // namespace starmane
