#pragma once

namespace engine {
class SceneObject;
}

namespace starmane::content {

// The video promotions of our studio's two other games, each a full-screen overlay with its own
// drawn clip, under the ad controller's object, and the controller that shows them.
void addVideoPromotions(engine::SceneObject& adControllerObject);

}  // namespace starmane::content
