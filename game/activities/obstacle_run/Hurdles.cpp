/*
 * Two triggers that answer to objects tagged Player: one shows its hurdle and then destroys
 * itself, the other hides its hurdle and stays in the scene.
 */
#include "game/activities/obstacle_run/Hurdles.h"

#include "engine/core/Scene.h"

namespace starmane {

void ActiveHurdles::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player") || object().destroyPending()) return;
    if (Hurdle) Hurdle->setActive(true);
    object().scene().destroy(object());
}

void InActiveHurdles::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    if (Hurdle) Hurdle->setActive(false);
}

}  // namespace starmane
