#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "game/activities/boss/WalkOut.h"

namespace starmane {

// The spider's den: its way in, and its way out once the spider has curled up, which the unicorn
// walks to win the act.
class SpiderBossLevelManager : public WalkOut {
  public:
    static inline engine::SingletonSlot<SpiderBossLevelManager> instance;

    // Box volumes across the way in (open until the unicorn is in) and the way out (shut until
    // the spider is beaten).
    engine::Handle<engine::SceneObject> EntryBoundary;
    engine::Handle<engine::SceneObject> DoorCollider;

    // The unicorn is in: the way in shuts behind it, so the fight stays in the den.
    void closeEntrance();

    void created() override { instance.replace(*this); }
    void started() override;

  private:
    void openEntrance(bool open);
};

// Just inside the den's way in: the unicorn stepping on it wakes the spider and shuts the way
// in, once.
class SpiderLevelTrigger : public engine::Component {
  public:
    void triggerEnter(engine::SceneObject& other) override;

  private:
    bool woken_ = false;
};

}  // namespace starmane
