// The menus strategy on the game's own screens: from the main menu to the unicorn screen's start
// of the next act to play, scrolling the act row when that act is out of view; and the stable's
// way out after the detour before the fifth act.
#include "game/autoplay/Autoplayer.h"
#include "platform/navigation/InstallNavigation.h"
#include "tests/content/menus/GameScenesFixture.h"

#include <memory>
#include <vector>

namespace starmane::testing {
namespace {

using autoplay::Autoplayer;

class MenuAutoplayTest : public GameScenesTest {
  protected:
    // The stable unicorn walks to its tubs on the navmesh.
    MenuAutoplayTest() { platform::installNavigation(engine()); }
};

TEST_F(MenuAutoplayTest, ChoosesTheNextActOfTheStoredEpisodeEvenOutOfView) {
    for (const int act : {0, 3, 8}) {
        SCOPED_TRACE(act);
        store().setInt("ACTLOCKS0", act);
        store().setInt("EPISODE", 0);
        enterMenu();
        Autoplayer bot(engine(), Autoplayer::gameStrategies(engine()), {});
        const double start = time().realTime();
        while (store().getInt("CurrentActivity", -1) != act && time().realTime() - start < 20.0)
            step();
        EXPECT_EQ(store().getInt("CurrentActivity", -1), act);
        EXPECT_FALSE(bot.stuck()) << bot.record().stuck;
    }
}

TEST_F(MenuAutoplayTest, LeavesTheStableDetourForTheAct) {
    MenuManagerScript& menus = enterMenu();
    menus.BoostSceneToGamePlay = true;
    engine().scenes().loadScene("HorseStable");
    step();
    Autoplayer bot(engine(), Autoplayer::gameStrategies(engine()), {});
    const double start = time().realTime();
    // The bot gives the water and the food, waits for the refill and takes the panel's way on.
    while (activeScene() != "GamePlay" && time().realTime() - start < 90.0) step();
    EXPECT_EQ(activeScene(), "GamePlay");
    EXPECT_FALSE(bot.stuck()) << bot.record().stuck;
}

}  // namespace
}  // namespace starmane::testing
