/*
 * Moves the camera every frame so that the unicorn appears at a chosen spot and size. The window's
 * shape selects and scales the spot, and the camera position is then worked out backwards from it,
 * with the rotation left alone.
 */
#include "game/menus/UnicornFraming.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace starmane {

engine::Vec3 UnicornFraming::cameraPosition(const engine::Vec3& unicornMiddle, float unicornHeight,
                                            const Spot& spot, const engine::Quat& rotation,
                                            float fieldOfView, float aspect) {
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    // A 2 m unicorn filling 0.4 of the window needs a view 5 m high; at 90 degrees halfHeight is
    // 1, so the camera stands 2.5 m away. The floor of 0.01 prevents division by zero.
    const float distance = unicornHeight / (2.f * halfHeight * std::max(spot.height, 0.01f));
    // Where the unicorn lies from the camera, along the camera's right, up and forward.
    const float right = (spot.at.x * 2.f - 1.f) * distance * halfHeight * aspect;
    const float up = (1.f - spot.at.y * 2.f) * distance * halfHeight;
    return unicornMiddle - rotation * engine::Vec3(right, up, distance);
}

UnicornFraming::Spot UnicornFraming::spotIn(engine::Vec2 size) const {
    // An empty window would divide by zero below.
    if (size.x <= 0.f || size.y <= 0.f) return wide;
    Spot spot = size.x >= size.y ? wide : tall;
    const float scale = std::min(size.x / referenceResolution.x, size.y / referenceResolution.y);
    // In a 1280 by 1440 window the scale is 1, so a height of 0.4 becomes 0.4 * 720 / 1440 = 0.2.
    spot.height *= referenceResolution.y * scale / size.y;
    return spot;
}

void UnicornFraming::frame() {
    auto* camera = object().getComponent<engine::render::Camera>();
    const auto* ui = engine::ui::UiSystem::of(engine());
    if (!camera || !ui || !Unicorn) return;
    const engine::Vec2 window = ui->screenSize();
    const engine::Vec3 middle =
        Unicorn->transform().position() + engine::Vec3(0.f, unicornHeight * 0.5f, 0.f);
    object().transform().setPosition(
        cameraPosition(middle, unicornHeight, spotIn(window), object().transform().rotation(),
                       camera->effectiveFieldOfView(), camera->aspectIn(window)));
}

}  // namespace starmane
