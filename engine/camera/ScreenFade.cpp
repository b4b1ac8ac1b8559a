/*
 * Moves alpha toward a target at a constant speed fixed when the fade begins, so one started
 * midway still takes its full time.
 */
#include "engine/camera/ScreenFade.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

void ScreenFade::setAlpha(float alpha) {
    alpha_ = target_ = std::clamp(alpha, 0.f, 1.f);
    speed_ = 0.f;
}

void ScreenFade::fadeTo(float target, float seconds) {
    target_ = std::clamp(target, 0.f, 1.f);
    if (seconds <= 0.f) {
        setAlpha(target_);
        return;
    }
    // From 0.25 to 1 in 0.5 seconds gives 1.5 per second.
    speed_ = std::abs(target_ - alpha_) / seconds;
}

ScreenFade* ScreenFade::find(const Scene& scene) {
    return scene.findComponent<ScreenFade>();
}

void ScreenFade::frame() {
    if (!fading()) return;
    alpha_ = moveTowards(alpha_, target_, speed_ * engine().time().unscaledDelta());
}

}  // namespace engine
