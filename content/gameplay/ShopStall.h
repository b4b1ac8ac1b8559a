#pragma once

namespace engine {
class SceneObject;
}

namespace starmane::content {

// The shop stall of an episode world beside the start of the act played in this load, off its
// way: a booth with its sign, sparkles, a pointer, a minimap marker, a unicorn on show in the
// player's items and the marks of the visit. Returns the holder whose first child is the stall.
engine::SceneObject& buildShopStall(engine::SceneObject& root, int episode, int act);

}  // namespace starmane::content
