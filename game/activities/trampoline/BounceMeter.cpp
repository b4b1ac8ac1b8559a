#include "game/activities/trampoline/BounceMeter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/activities/kit/ActivityContext.h"

#include <algorithm>

namespace starmane {

void BounceMeter::frame() {
    const engine::SceneObject* unicorn = context ? context->unicorn() : nullptr;
    if (!unicorn || cloudHeight <= 0.f) return;
    const float height = unicorn->transform().position().y - matHeight;
    const float share = std::clamp(height / cloudHeight, 0.f, 1.f);
    best_ = std::max(best_, share);
    if (fill) fill->setFillAmount(share);
    if (best) best->setFillAmount(best_);
}

}  // namespace starmane
