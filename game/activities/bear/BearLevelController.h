#pragma once

#include "engine/core/Singleton.h"
#include "game/activities/boss/WalkOut.h"

namespace starmane {

// The way out of the bear's arena: once the bear sleeps the door opens and the unicorn walks
// out, which wins the act.
class BearLevelController : public WalkOut {
  public:
    static inline engine::SingletonSlot<BearLevelController> instance;

    void created() override { instance.replace(*this); }
};

}  // namespace starmane
