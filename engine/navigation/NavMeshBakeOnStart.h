#pragma once

#include "engine/core/Component.h"

namespace engine {

// Bakes the scene's navmesh again when it starts: ground made after the scene was built (a
// world brought in at run time) joins the mesh, and agents are placed on it anew.
class NavMeshBakeOnStart : public Component {
  public:
    void started() override;
};

}  // namespace engine
