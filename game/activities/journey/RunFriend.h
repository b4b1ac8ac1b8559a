#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
}

namespace starmane {

// A friend who walks ahead to a place: every frame it turns to the place and covers a share of
// the way left (`rate` of it per second), until it stands within a metre of it.
class RunFriend : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> parent;
    engine::Handle<engine::SceneObject> Destination;
    float rate = 0.2f;
    // Its walk cycle, when it has one: on while it walks.
    engine::Handle<engine::Animator> animator;

    bool arrived() const;
    void frame() override;
};

}  // namespace starmane
