#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace starmane::content {

// Where an act's photo booth stands: behind the act's start and off to its side, clear of what
// the act plays on; `facing` gets the way its open front looks (towards the trail).
engine::Vec3 photoBoothPlace(int episode, int act, engine::Vec3* facing = nullptr);

// The world's photo booth by the act being played, under `root`: a little pavilion with its
// floating camera marker, its stand, its exit, its cameras and its on-screen controls.
engine::SceneObject& buildPhotoBooth(engine::SceneObject& root, int episode, int act);

}  // namespace starmane::content
