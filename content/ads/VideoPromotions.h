#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace starmane::content {

// The video promotions of our studio's two other games, each a full-screen overlay with its own
// drawn clip, under the ad controller's object, and the controller that shows them.
void addVideoPromotions(engine::SceneObject& adControllerObject);

// A small widget under `parent` playing the same clips in turn, at `position` from the
// parent's bottom left.
void buildVideoPromotionWidget(engine::SceneObject& parent, engine::Vec2 position);

}  // namespace starmane::content
