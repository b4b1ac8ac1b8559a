#pragma once

#include "game/economy/DailyRewardsInterface.h"
#include "game/menus/MenuManagerScript.h"
#include "tests/content/menus/GameScenesFixture.h"
#include "tests/game/ads/AdsFixture.h"

namespace starmane::testing {

// The game's own content with the ads stack, past the tutorial so the header's shortcuts take
// taps.
class MenuWithAdsTest : public AdsTest {
  protected:
    MenuWithAdsTest() {
        installGameContent(engine());
        store().setInt("CurrentTut", 3);
    }

    // The menu as the player finds it once the launch's ad and the calendar are out of the way;
    // with `videos`, every ad format has loaded first.
    MenuManagerScript& enterMenu(bool videos = true) {
        if (videos) readyController();
        engine().scenes().loadScene("MainMenu");
        step(2);
        if (ads().showing()) {
            ads().closeShowing();
            stepSeconds(0.5);
        }
        if (engine::SceneObject* calendar = scene().find("DailyRewardMenu(Clone)")) {
            calendar->getComponentInChildren<DailyRewardsInterface>()->CloseButtonClicked();
            step();
        }
        EXPECT_TRUE(MenuManagerScript::instance);
        return *MenuManagerScript::instance.get();
    }
};

}  // namespace starmane::testing
