#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace starmane {
class OnReachComplete;
}

namespace starmane::content::walk {

// The destination an act's walk ends at, at `at` under `parent`: the beacon, the volume the
// unicorn walks into, and the objective that fills the bar on the way and wins the act there.
OnReachComplete& buildDestination(engine::SceneObject& parent, int episode, const engine::Vec3& at);

}  // namespace starmane::content::walk
