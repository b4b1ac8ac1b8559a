#pragma once

#include "engine/core/ContentNames.h"

#include <array>

namespace starmane {

// What the unicorn picks up. Each kind chimes its own sound the moment it is taken, so a child
// hears a gem from a key without looking.
enum class PickupKind { Gem, Key, MagicFruit, Ring, Gift, Shield, Feather };

inline constexpr std::array allPickupKinds{
    PickupKind::Gem,  PickupKind::Key,    PickupKind::MagicFruit, PickupKind::Ring,
    PickupKind::Gift, PickupKind::Shield, PickupKind::Feather};

engine::SoundName pickupSound(PickupKind kind);
// Through the game's sound manager: nothing without one, or with sound effects off.
void playPickupSound(PickupKind kind);
// Every pickup sound, for the content check.
engine::ContentNames pickupSoundNames();

}  // namespace starmane
