/*
 * Computes the pixels per reference unit for a given area, and keeps a canvas entered in the UI
 * system while it is active.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine::ui {

float Canvas::scaleFactorFor(Vec2 screenSize) const {
    // Zero or negative sizes would divide by zero or have no logarithm, so they yield scale 1.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    if (screenSize.x <= 0.f || screenSize.y <= 0.f) return 1.f;
    if (fitsReference) {
        return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
    }
    // Blending in log space keeps a 2x-wide, 0.5x-tall window at scale 1 with match 0.5.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // 2560 x 720 on a 1280 x 720 reference gives logs 1 and 0; match 0.5 makes 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::activated() {
    if (auto* ui = UiSystem::of(engine())) ui->addCanvas(*this);
}

void Canvas::deactivated() {
    if (auto* ui = UiSystem::of(engine())) ui->removeCanvas(*this);
}

}  // namespace engine::ui
