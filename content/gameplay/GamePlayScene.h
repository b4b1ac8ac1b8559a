#pragma once

namespace engine {
class Engine;
}

namespace starmane::content {

// The unicorn's own layer, so the camera's obstacle test never hits the unicorn itself.
inline constexpr int kPlayerLayer = 8;

// "GamePlay": one act of the stored episode per load, in that episode's world.
void registerGamePlayScene(engine::Engine& engine);

}  // namespace starmane::content
