#pragma once

#include "content/gameplay/GamePlayScene.h"
#include "content/sound/GameSounds.h"
#include "game/level/GameManagerScript.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/StoreTest.h"
#include "tests/support/WalkActs.h"

#include <utility>

namespace starmane::testing {

// A headless engine with physics, the game's sounds and the "GamePlay" scene: acts are played
// without the menus in front of them.
class GamePlayTest : public StoreTest {
  protected:
    GamePlayTest() {
        platform::installPhysics(engine());
        content::registerGameSounds(engine());
        content::registerGamePlayScene(engine());
    }

    std::pair<int, int> aWalkAct() { return testing::aWalkAct(engine()); }
    GameManagerScript& loadWalkAct() {
        const auto [episode, act] = aWalkAct();
        return loadAct(episode, act);
    }

    // Stores the act, loads "GamePlay" and steps until its hub has started.
    GameManagerScript& loadAct(int episode, int act) {
        store().setInt("EPISODE", episode);
        store().setInt("CurrentActivity", act);
        engine().scenes().loadScene("GamePlay");
        step(2);
        GameManagerScript* hub = GameManagerScript::instance.get();
        EXPECT_NE(hub, nullptr);
        return *hub;
    }
};

}  // namespace starmane::testing
