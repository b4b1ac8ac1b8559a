#include "game/activities/water/waterfall.h"

#include "engine/core/Scene.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/water/WaterNames.h"
#include "game/level/CutScenesManager.h"
#include "game/level/HUDScript.h"
#include "game/unicorn/Stats.h"

namespace starmane {

void waterfall::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    auto* stats = other.getComponent<Stats>();
    // One fall, one cost: the unicorn already on its way back falls no further.
    if (!stats || stats->Fall) return;
    if (watersplash) {
        object().scene().instantiate(
            watersplash, other.transform().position(),
            other.transform().rotation() * engine::fromEulerDegrees({90.f, 0.f, 0.f}));
    }
    stats->Fall = true;
    if (CutScenesManager* cameras = CutScenesManager::instance.get())
        cameras->SetUpCameraDirect2(nullptr);
    ActivityContext* context = ActivityContext::of(*this);
    if (HUDScript* hud = context ? context->hud() : nullptr) {
        if (hud->JoyStick) hud->JoyStick->setActive(false);
        if (hud->Jump) hud->Jump->setActive(false);
    }
    stats->RespawnAfterTime();
    if (context) {
        context->playSound(water_names::Splash);
        context->takeHealthBit();
    }
}

}  // namespace starmane
