#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Singleton.h"

namespace starmane {

// The way out of the bear's arena: once the bear sleeps the door opens and the unicorn walks
// out, which wins the act.
class BearLevelController : public engine::Component {
  public:
    static inline engine::SingletonSlot<BearLevelController> instance;

    engine::Handle<engine::SceneObject> Player;
    engine::Handle<engine::SceneObject> EndingCamPos;
    engine::Handle<engine::SceneObject> PlayerPos;
    engine::Handle<engine::SceneObject> PlayerEndingPos;
    // The exit door, handed over with the unicorn: the bear is gone by the time it opens.
    engine::Handle<engine::SceneObject> DoorHandle;
    bool Move = false;

    void movetodest();
    bool finished() const { return finished_; }

    void created() override;
    void frame() override;

  private:
    engine::Sequence moveit();
    engine::Sequence actEnd();

    bool finished_ = false;
};

}  // namespace starmane
