#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// Registers the "SoundManager" template: every effect and background track of the game by the
// name the game plays it, each on a synthesized clip with its own volume and pitch. Also puts
// the clips into the audio service when there is one.
void registerGameSounds(engine::Engine& engine);

}  // namespace starmane::content
