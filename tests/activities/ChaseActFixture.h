#pragma once

#include "game/activities/kit/ActivityContext.h"
#include "platform/navigation/InstallNavigation.h"
#include "tests/activities/CollectActFixture.h"

namespace starmane::testing {

// A chase, race or surf act as it is played: on the navmesh, loaded and started, with the
// game's bot and the checks the collection acts use.
class ChaseActFixture : public CollectActFixture {
  protected:
    ChaseActFixture() { platform::installNavigation(engine()); }

    void start(int episode, int act) {
        store().setInt("CurrentTut", 3);
        hub = &loadAct(episode, act);
        hub->ActStart();
        stepSeconds(0.5);
        ASSERT_NE(context(), nullptr);
    }
    ActivityContext* context() const {
        return hub && hub->CurrentAct ? hub->CurrentAct->getComponent<ActivityContext>() : nullptr;
    }
    // The act's own (shown or hidden), or a HUD part's.
    template <class T>
    T* find() {
        return scene().findComponent<T>(true);
    }
    // Walks the story unicorn onto a spot of the act.
    void standOn(const engine::SceneObject& spot) {
        hub->currentPlayer->transform().setPosition(spot.transform().position());
        step(3);
    }
};

}  // namespace starmane::testing
