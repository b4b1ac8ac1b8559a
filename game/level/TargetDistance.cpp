/*
 * Turns the distance between two objects into a bar fill. The starting distance is measured once
 * in started(), and each frame compares the current distance with it.
 */
#include "game/level/TargetDistance.h"

#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"

#include <algorithm>

namespace starmane {

float distanceBarFill(float start, float now) {
    // Guards the division as well. With start 20 and now 5 the fill is 0.75; moving off to 25
    // gives -0.25, which the clamp holds at 0.
    if (start <= 0.f) return 1.f;
    return std::clamp((start - now) / start, 0.f, 1.f);
}

void TargetDistance::started() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    const HUDScript* hud =
        hub && hub->HUDObject ? hub->HUDObject->getComponent<HUDScript>() : nullptr;
    if (hud) {
        objectiveBar = hud->Objectivebar;
        if (hud->ObjectiveBG) hud->ObjectiveBG->setActive(true);
    }
    if (objectiveBar) objectiveBar->setFillAmount(0.f);
    engine::SceneObject* unicorn = hub && hub->currentPlayer
                                       ? hub->currentPlayer.get()
                                       : object().scene().findWithTag("Player");
    if (unicorn) {
        MaxTargetDistance_ = glm::distance(unicorn->transform().position(), transform().position());
    }
}

void TargetDistance::frame() {
    if (!Target || !objectiveBar) return;
    const float now = glm::distance(Target->transform().position(), transform().position());
    // The offset comes off both distances, so with an offset of 2 the bar is full 2 metres before
    // the centres meet.
    objectiveBar->setFillAmount(distanceBarFill(MaxTargetDistance_ - offset, now - offset));
}

}  // namespace starmane
