#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>

namespace engine {
class SceneObject;
}

namespace starmane::content {

// A round, friendly bear of primitives under `parent`, facing +Z, about 2.2 tall: its parts
// are "Body", "Head", "Legs/…" for its clips.
engine::SceneObject& buildBearModel(engine::SceneObject& parent);

// The bear's moves: a waddling walk, a throw, a flinch, and a tumble into sleep.
std::shared_ptr<const engine::AnimatorController> bearMoves();

}  // namespace starmane::content
