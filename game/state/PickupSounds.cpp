/*
 * Maps pickup kinds to sound names and plays them through the sound manager, using the same
 * mapping for the content check.
 */
#include "game/state/PickupSounds.h"

#include "game/state/SoundManager.h"

namespace starmane {

engine::SoundName pickupSound(PickupKind kind) {
    switch (kind) {
        case PickupKind::Gem:
            return {"pickupgem"};
        case PickupKind::Key:
            return {"pickupkey"};
        case PickupKind::MagicFruit:
            return {"pickupfruit"};
        case PickupKind::Ring:
            return {"pickupring"};
        case PickupKind::Gift:
            return {"pickupgift"};
        case PickupKind::Shield:
            return {"pickupshield"};
        case PickupKind::Feather:
            return {"pickupfeather"};
    }
    // Reached only by a value outside the enum, since each named kind returns above.
    return {"pickupgem"};
}

void playPickupSound(PickupKind kind) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(pickupSound(kind));
}

engine::ContentNames pickupSoundNames() {
    engine::ContentNames names{"the pickups", {}};
    // Walks the array, so a new kind needs an entry there too.
    for (PickupKind kind : allPickupKinds) names.add(pickupSound(kind));
    return names;
}

}  // namespace starmane
