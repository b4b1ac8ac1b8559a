#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// "GamePlay": one act of the stored episode per load, in that episode's world.
void registerGamePlayScene(engine::Engine& engine);

}  // namespace starmane::content
