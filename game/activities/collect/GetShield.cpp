/*
 * Raises the shield of the player who touches the pickup; without Stats or a PlayerShield the
 * pickup is still used up.
 */
#include "game/activities/collect/GetShield.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/state/PickupSounds.h"
#include "game/unicorn/Stats.h"

namespace starmane {

void GetShield::triggerEnter(engine::SceneObject& other) {
    if (taken_ || !other.compareTag("Player")) return;
    // Set first, so a repeated touch does nothing.
    taken_ = true;
    playPickupSound(PickupKind::Shield);
    if (const auto* stats = other.getComponent<Stats>(); stats && stats->PlayerShield)
        stats->PlayerShield->setActive(true);
    object().scene().destroy(object());
}

}  // namespace starmane
