#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace starmane {

// A fence across the surf course: the unicorn that runs into it (instead of jumping it) halts the
// board for a while and costs a health bit; the fence goes, so it is crossed once.
class surfHitFence : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> StuckPlayer;
    engine::Template HitVFX;

    void triggerEnter(engine::SceneObject& other) override;
};

}  // namespace starmane
