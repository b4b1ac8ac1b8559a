#pragma once

namespace engine {
class SceneObject;
}

// The stable's two screens, held by the menu manager: the HUD of the care and the panel that
// ends it.
namespace starmane::content {

void buildStableHud(engine::SceneObject& root);
void buildStableCompleted(engine::SceneObject& root);

}  // namespace starmane::content
