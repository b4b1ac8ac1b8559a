#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

namespace starmane {
class StableBoostManager;
}

// The stable as scene content: a barn from timber, hay, lanterns and windows onto the sky, and
// the care in it (the water tub with its pump, the food machine, the stable unicorn and the
// camera spots in front of both). The stable scene and the care act of a story level share it.
namespace starmane::content {

// The barn under `parent`, its floor at the parent's origin, open towards -Z. `navigable`: its
// floor and walls go into the navmesh bake of the scene being built.
void buildBarn(engine::SceneObject& parent, bool navigable);

// The care inside the barn under `parent`, run by the returned manager made under
// `managerParent` (so the care can be left out while the barn stays); `camera` is the object its
// flights move (the scene's camera, or a virtual camera over a level's).
StableBoostManager& buildStableCare(engine::SceneObject& parent, engine::SceneObject& managerParent,
                                    engine::SceneObject& camera, bool navigable);

// The water tub's graph (the food machine's has the same states and parameter).
std::shared_ptr<const engine::AnimatorController> waterTubMoves();

}  // namespace starmane::content
