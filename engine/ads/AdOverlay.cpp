/*
 * Fills in the ad view's texts, places its panel and passes the close button's click on to
 * closePressed, skipping whichever widget handle is empty.
 */
#include "engine/ads/AdOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine::ads {

void AdOverlay::setTitle(const std::string& text) {
    if (title) title->text = text;
}

void AdOverlay::showRemaining(double seconds, bool rewarded) {
    // Set before the countdown check, so running() stays right in a view without that text.
    running_ = seconds > 0.0;
    if (!countdown) return;
    if (seconds <= 0.0) {
        countdown->text = rewarded ? "Reward earned" : "";
        return;
    }
    // Rounds up: 2.1 seconds left reads 3, and 0 never shows while time remains.
    const int whole = static_cast<int>(std::ceil(seconds));
    countdown->text = rewarded ? format("Reward in {}", whole) : format("{}", whole);
}

void AdOverlay::placeAt(Vec2 anchor) {
    if (!panel) return;
    panel->setAnchors(anchor, anchor);
    // With the pivot at the anchor, (1, 1) puts the panel's bottom-right corner on the window's.
    panel->pivot = anchor;
    panel->anchoredPosition = Vec2(0.f);
}

ui::Rect AdOverlay::panelRect(Vec2 windowSize) const {
    const auto* canvas = object().getComponent<ui::Canvas>();
    if (!panel || !canvas) return {};
    const ui::Rect window{Vec2(0.f), windowSize};
    return panel->computeRect(window, Vec2(canvas->scaleFactorFor(windowSize)));
}

void AdOverlay::started() {
    if (closeButton) closeButton->onClick.subscribe(handleTo(*this), [this] { pressClose(); });
}

}  // namespace engine::ads
