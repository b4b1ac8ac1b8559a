/*
 * Plays a one-time celebration when the player enters the trigger, hiding the stick and jump
 * button until a timer brings them back.
 */
#include "game/activities/journey/FriendShip.h"

#include "engine/core/SceneObject.h"
#include "game/activities/journey/JourneyNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/HUDScript.h"

namespace starmane {
namespace {

void showSticks(ActivityContext& context, bool shown) {
    HUDScript* hud = context.hud();
    if (!hud) return;
    if (hud->JoyStick) hud->JoyStick->setActive(shown);
    if (hud->Jump) hud->Jump->setActive(shown);
}

}  // namespace

void FriendShip::triggerEnter(engine::SceneObject& other) {
    if (happened_ || !other.compareTag("Player")) return;
    // Set before the context is looked up, so the moment is spent even if there is none.
    happened_ = true;
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) return;
    showSticks(*context, false);
    context->playAnimation(journey_names::Celebrate);
    context->playSound(journey_names::Neigh);
    startSequence(engine::after(seconds, [this] {
        // The context is looked up afresh when the timer ends, and a won act keeps its controls
        // hidden.
        if (ActivityContext* act = ActivityContext::of(*this); act && !act->won())
            showSticks(*act, true);
    }));
}

}  // namespace starmane
