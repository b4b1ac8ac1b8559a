/*
 * Leads the unicorn to the duel and opens it on arrival. Activation hands this object to the
 * unicorn's Stats as the path to follow. The first "Player" to enter the trigger ends that path,
 * brings up the opponent's display, switches the HUD over and then starts the battle. entered_ is
 * not reset here, so one instance opens one duel.
 */
#include "game/activities/duel/StartFight.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/activities/duel/DuelNames.h"
#include "game/activities/duel/TurnBattle.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/HUDScript.h"
#include "game/unicorn/Stats.h"

namespace starmane {
using engine::setActive;

void StartFight::created() {
    instance.replace(*this);
}

void StartFight::activated() {
    const ActivityContext* context = ActivityContext::of(*this);
    engine::SceneObject* unicorn = context ? context->unicorn() : nullptr;
    if (Stats* stats = unicorn ? unicorn->getComponent<Stats>() : nullptr) {
        stats->userNavigatePath(object().handle());
    }
}

void StartFight::triggerEnter(engine::SceneObject& other) {
    if (entered_ || !other.compareTag("Player")) return;
    entered_ = true;
    if (auto* stats = other.getComponent<Stats>()) stats->stopNavigatePath();
    ActivityContext* context = ActivityContext::of(*this);
    // A bar already set on the component wins over the HUD's part.
    if (context && !EvilScreenHealth) {
        if (engine::SceneObject* panel = context->hudPart(duel_names::EnemyHealth)) {
            EvilScreenHealth = panel->handle();
        }
    }
    // When Snake is set it is shown in place of the health bar.
    setActive(Snake ? Snake : EvilScreenHealth, true);
    if (context) {
        context->showMiniMap(false);
        context->lockPause(true);
        if (HUDScript* hud = context->hud()) {
            setActive(hud->RightPause, false);
            setActive(hud->CenterPause, true);
        }
    }
    if (TurnBattle* duel = battle.get()) duel->StartBattle();
    for (auto* volume : object().getComponents<engine::Collider>()) {
        if (volume->isTrigger()) volume->setEnabled(false);
    }
}

}  // namespace starmane
