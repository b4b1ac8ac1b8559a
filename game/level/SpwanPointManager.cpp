/*
 * Objects tagged "Player" that enter a trigger leave a return point in one of two places. One
 * trigger writes its own handle and name to the shared manager, so the latest one passed wins; the
 * other writes the entering object's current position and rotation into that object's Stats.
 */
#include "game/level/SpwanPointManager.h"

#include "engine/animation/Animator.h"
#include "game/unicorn/Stats.h"

namespace starmane {

void SpwanPointManager::created() {
    if (!instance) instance.replace(*this);
}

void SpwanPointManager::frame() {
    if (!instance) instance.replace(*this);
}

void SetSpawningPoint::triggerEnter(engine::SceneObject& other) {
    SpwanPointManager* holder = SpwanPointManager::instance.get();
    // Without a manager in the slot nothing happens at all: the glow and the flag stay as they
    // were too.
    if (!holder || !other.compareTag("Player")) return;
    holder->CheckPoint = object().handle();
    holder->checkPointName = object().name();
    if (partical) partical->setActive(false);
    if (auto* flag = flags ? flags->getComponentInChildren<engine::Animator>(true) : nullptr) {
        flag->setEnabled(true);
    }
}

void savePoint::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    if (auto* stats = other.getComponent<Stats>()) {
        stats->SpawnPos = other.transform().position();
        stats->SpawnRot = other.transform().rotation();
    }
}

}  // namespace starmane
