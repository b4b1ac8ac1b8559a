#include "game/activities/water/tubepick.h"

#include "engine/core/Scene.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/water/WaterNames.h"
#include "game/level/HUDScript.h"
#include "game/unicorn/Stats.h"

namespace starmane {

void tubepick::started() {
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) return;
    if (HUDScript* hud = context->hud(); hud && hud->ObjectiveBG) hud->ObjectiveBG->setActive(true);
    context->reportProgress(0.f);
}

void tubepick::triggerEnter(engine::SceneObject& other) {
    if (picked_ || !other.compareTag("Player") || object().destroyPending()) return;
    picked_ = true;
    if (ActivityContext* context = ActivityContext::of(*this)) {
        context->takeHealthBit();
        context->advanceObjective(kSteps);
        context->playSound(water_names::BarFill);
    }
    if (Sheep) Sheep->setActive(true);
    if (const auto* stats = other.getComponent<Stats>(); stats && stats->LifeGuard)
        stats->LifeGuard->setActive(true);
    object().scene().destroy(object());
}

}  // namespace starmane
