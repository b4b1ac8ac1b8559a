#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>

namespace engine {
class SceneObject;
}

namespace starmane::content {

// A round spider queen of primitives under `parent`, facing +Z, about 2 tall and 4 across: a
// body with big eyes and a crown, an abdomen with a glowing crystal, and eight legs
// ("Body/Legs/L1".."R4") for its clips.
engine::SceneObject& buildSpiderModel(engine::SceneObject& parent);

// The spider's moves, reached by the triggers its controller sets: a sway at rest, a crawl, a
// rush, a spit, a flinch, a strike with its front legs, and for young players no death but a
// curl into a ball and a scuttle away.
std::shared_ptr<const engine::AnimatorController> spiderMoves();

}  // namespace starmane::content
