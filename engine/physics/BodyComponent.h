#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsBackend.h"

namespace engine {

class Physics;

// A component that owns a physics body (a collider on its own, or a rigid body with its
// colliders) and rebuilds it when its shapes or settings change.
class BodyComponent : public Component {
  public:
    BodyId bodyId() const { return body_; }
    // Rebuilds the body before the next step or query (after fields were edited at run time).
    void refresh() { requestRebuild(); }

  protected:
    friend class Physics;

    // Makes the body match the component's current state (or removes it).
    virtual void rebuildBody(Physics& physics) = 0;
    // Asks for a rebuild before the next step or query.
    void requestRebuild();
    bool rebuildPending() const { return rebuildQueued_; }
    void removeBody();
    Physics* physics() const;

    BodyId body_ = noBody;

  private:
    bool rebuildQueued_ = false;
};

}  // namespace engine
