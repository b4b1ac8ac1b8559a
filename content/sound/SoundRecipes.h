#pragma once

#include "engine/audio/Synth.h"

#include <string_view>
#include <vector>

namespace engine {
class Audio;
}

namespace starmane::content {

struct NamedSound {
    std::string_view name;
    engine::SoundRecipe recipe;
};

// Every sound of the game as a recipe: interface clicks, pickups, jumps, hits, the win and
// lose stings, whooshes, magic, the spin wheel's ratchet and prizes ("wheel_spin",
// "wheel_prize", "wheel_energy"), and the menu and gameplay music loops ("music_menu",
// "music_gameplay").
const std::vector<NamedSound>& soundRecipes();

// Synthesizes every recipe into the audio service's clips.
void registerSounds(engine::Audio& audio);

}  // namespace starmane::content
