/*
 * Reacts to objects entering or touching: one trigger swaps in act content behind a fade, one ends
 * the movement hints, and one leaves a particle burst.
 */
#include "game/level/ActTriggers.h"

#include "engine/core/Engine.h"
#include "game/level/CutScenesManager.h"
#include "game/level/GameManagerScript.h"
#include "game/state/GameConstants.h"

namespace starmane {
namespace {}  // namespace

void TriggerActivity::triggerEnter(engine::SceneObject& other) {
    // switchOn waits before it destroys the object, so triggered_ keeps a second entry from
    // starting it again.
    if (triggered_ || !other.compareTag("Player")) return;
    triggered_ = true;
    startSequence(switchOn());
}

engine::Sequence TriggerActivity::switchOn() {
    engine::setActive(tut, true);
    engine::setActive(VFX, false);
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeInScreen();
    co_await engine::wait(0.8);
    // The content comes on only after the 0.8 seconds given to the fade-in, just before the
    // fade-out is asked for.
    for (const auto& content : Act) engine::setActive(content, true);
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeOutScreen();
    object().scene().destroy(object());
}

void TriggerFunction::started() {
    if (GameConstants::getTutorial() > 0) object().scene().destroy(object());
}

void TriggerFunction::triggerEnter(engine::SceneObject& other) {
    // A destroyed object can still get an entry while its removal is pending; this ignores it.
    if (!other.compareTag("Player") || object().destroyPending()) return;
    // The movement hints give way to the jump hint.
    if (GameManagerScript* hub = GameManagerScript::instance.get()) hub->HideSwipeTut();
    object().scene().destroy(object());
}

void CollissionDetector::burstAt(const engine::SceneObject& other) {
    if (!ParticlesPrefab01) return;
    // The burst stands at the other object's position, not at this one's, and is removed after
    // destroyTime.
    engine::SceneObject& burst = object().scene().instantiate(
        ParticlesPrefab01, other.transform().position(), engine::identityRotation());
    object().scene().destroy(burst, destroyTime);
}

}  // namespace starmane
