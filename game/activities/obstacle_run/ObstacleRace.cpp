/*
 * Swaps the unicorn for a runner copy in two stages. Entering the trigger takes the controls away,
 * switches the props and starts the fade at once. The sequence then makes the swap after
 * fadeSeconds, behind the fade, and sets RaceStart after a further readySeconds. With the default
 * times the run opens 0.8 + 1.6 = 2.4 s after the entry.
 */
#include "game/activities/obstacle_run/ObstacleRace.h"

#include "engine/core/Scene.h"
#include "game/activities/chase/ChasePath.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/CutScenesManager.h"

namespace starmane {
namespace {

void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

CutScenesManager* fades() {
    return CutScenesManager::instance.get();
}

}  // namespace

void ObstacleRace::started() {
    setShown(Friend, false);
    setShown(ActivateHeardles, false);
}

void ObstacleRace::triggerEnter(engine::SceneObject& other) {
    // The runner copy is ruled out by identity, as the tag alone would let it in if it is tagged
    // Player too; entered_ keeps a second entry from starting another swap.
    if (entered_ || !other.compareTag("Player") || Player.refersTo(&other)) return;
    entered_ = true;
    if (ActivityContext* context = ActivityContext::of(*this)) {
        context->showMiniMap(false);
        context->stopPlayerControls();
        context->lockPause(true);
        context->begin();
    }
    setShown(VFX, false);
    setShown(Friend, true);
    setShown(ActivateHeardles, true);
    setShown(tut, true);
    if (CutScenesManager* screen = fades()) screen->FadeInScreen();
    startSequence(swapToRunner(other.handle()));
}

engine::Sequence ObstacleRace::swapToRunner(engine::Handle<engine::SceneObject> unicorn) {
    co_await engine::wait(fadeSeconds);
    // The handle is tested again here because the unicorn may have gone during the wait.
    if (unicorn) unicorn->setActive(false);
    setShown(Player, true);
    setShown(runCamera, true);
    setShown(Obstacle, true);
    if (ActivityContext* context = ActivityContext::of(*this); context && Player)
        context->playAs(*Player);
    if (CutScenesManager* screen = fades()) screen->FadeOutScreen();
    co_await engine::wait(readySeconds);
    ChasePath* runner = Player ? Player->getComponent<ChasePath>() : nullptr;
    if (!runner) co_return;
    runner->RaceStart = true;
    setShown(runner->Control, true);
}

}  // namespace starmane
