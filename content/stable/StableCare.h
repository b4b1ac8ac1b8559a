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

// How far the barn's side walls stand from its middle, and its back wall from the care's
// origin; the front stands open 3 m before it.
struct BarnSize {
    float halfWidth = 8.f;
    float back = 8.5f;
};
// The roomy barn of the stable scene, and the snug one a story world finds room for.
inline constexpr BarnSize kStableBarn{8.f, 8.5f};
inline constexpr BarnSize kCornerBarn{6.2f, 7.9f};

// The barn under `parent`, its floor at the parent's origin, open towards -Z. `navigable`: its
// floor and walls go into the navmesh bake of the scene being built.
void buildBarn(engine::SceneObject& parent, const BarnSize& size, bool navigable);

// The care inside the barn under `parent`, run by the returned manager made under
// `managerParent` (so the care can be left out while the barn stays); `camera` is the object its
// flights move (the scene's camera, or a virtual camera over a level's).
StableBoostManager& buildStableCare(engine::SceneObject& parent, engine::SceneObject& managerParent,
                                    engine::SceneObject& camera, bool navigable);

// The water tub's graph (the food machine's has the same states and parameter).
std::shared_ptr<const engine::AnimatorController> waterTubMoves();

}  // namespace starmane::content
