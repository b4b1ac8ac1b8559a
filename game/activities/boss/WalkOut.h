#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"

namespace starmane {

// The way out of a boss's arena: once the boss is beaten the door opens and the unicorn walks
// out, which wins the act. Each fight's level controller is one.
class WalkOut : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> Player;
    engine::Handle<engine::SceneObject> EndingCamPos;
    engine::Handle<engine::SceneObject> PlayerPos;
    engine::Handle<engine::SceneObject> PlayerEndingPos;
    // The exit door, which swings open as the walk begins.
    engine::Handle<engine::SceneObject> DoorHandle;
    bool Move = false;

    // The beaten boss hands the unicorn over: it stands at PlayerPos facing the way out, the
    // camera goes to EndingCamPos, the volumes of `exitBlock` let it through, and it walks.
    void takeOver(engine::Handle<engine::SceneObject> unicorn,
                  const engine::Handle<engine::SceneObject>& exitBlock);
    void movetodest();
    bool finished() const { return finished_; }

    void frame() override;

  private:
    engine::Sequence moveit();
    engine::Sequence actEnd();

    bool finished_ = false;
};

}  // namespace starmane
