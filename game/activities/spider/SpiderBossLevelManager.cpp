/*
 * Runs the way into the spider's den. It opens at the start; the first touch on the trigger by an
 * object tagged Player wakes the spider, shuts the way in through the den's shared instance and
 * destroys the trigger's own object.
 */
#include "game/activities/spider/SpiderBossLevelManager.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/spider/SpiderController.h"

namespace starmane {

void SpiderBossLevelManager::started() {
    if (const ActivityContext* context = ActivityContext::of(*this)) {
        if (engine::SceneObject* unicorn = context->unicorn()) Player = unicorn->handle();
    }
    openEntrance(true);
}

void SpiderBossLevelManager::closeEntrance() {
    openEntrance(false);
}

void SpiderBossLevelManager::openEntrance(bool open) {
    if (!EntryBoundary) return;
    for (auto* volume : EntryBoundary->getComponents<engine::BoxCollider>())
        volume->setEnabled(!open);
}

void SpiderLevelTrigger::triggerEnter(engine::SceneObject& other) {
    // The flag is set before anything else runs, so a second touch cannot wake the spider again.
    if (woken_ || !other.compareTag("Player")) return;
    woken_ = true;
    if (SpiderController* spider = SpiderController::instance.get()) spider->LevelTrigger();
    if (SpiderBossLevelManager* den = SpiderBossLevelManager::instance.get()) den->closeEntrance();
    object().scene().destroy(object());
}

}  // namespace starmane
