#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace starmane::content {

// Registers the "SoundManager" template: every effect and background track of the game by the
// name the game plays it, each on a synthesized clip with its own volume and pitch. Also puts
// the clips into the audio service when there is one.
void registerGameSounds(engine::Engine& engine);

// A sound the game can play by this name.
bool isGameSound(std::string_view name);

}  // namespace starmane::content
