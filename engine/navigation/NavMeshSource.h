#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks an object whose colliders (and its children's) go into the navmesh bake: walkable
// ground (a bridge, a platform) or, with walkable off, an obstacle agents go around.
class NavMeshSource : public Component {
  public:
    bool walkable = true;
};

}  // namespace engine
