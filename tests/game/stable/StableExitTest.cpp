/*
 * Checks where leaving the stable leads, which depends on how the player got in. One test goes
 * through the menu, where starting act 4 lands in HorseStable, and expects the exit to go on to
 * GamePlay; the other loads the stable directly and expects MainMenu. The exit is built by hand in
 * the running scene, and one step must pass before its faces show the choice.
 */
#include "game/stable/StableExit.h"

#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "tests/game/menus/MenuTestScenes.h"

#include <gtest/gtest.h>

namespace starmane::testing {
namespace {

class StableExitTest : public MenuTest {
  protected:
    // Enters the stable the way the player does: by starting act `act` from the menu.
    void startActThroughTheMenu(int act) {
        MenuManagerScript& menus = enterMenu();
        // startCurrentAct takes no argument, so the act has to be stored before it is called.
        GameConstants::updateCurrentAct(act);
        menus.startCurrentAct();
        stepSeconds(2.0);
    }

    StableExit& stableExit() {
        namespace widgets = engine::ui::widgets;
        engine::Scene::Construction building(scene());
        engine::SceneObject& hud = scene().createObject("StableHud");
        auto& exit = hud.addComponent<StableExit>();
        exit.button = engine::handleTo(widgets::button(hud, "HomeButton", {}, ""));
        exit.homeFace = scene().createObject("home", &hud).handle();
        exit.nextFace = scene().createObject("Next", &hud).handle();
        return exit;
    }
};

TEST_F(StableExitTest, ADetourOnTheWayToAnActGoesOnToTheActOnceAndEndsTheDetour) {
    startActThroughTheMenu(4);
    ASSERT_EQ(activeScene(), "HorseStable");
    StableExit& exit = stableExit();
    step();
    EXPECT_TRUE(exit.nextFace->activeSelf());
    EXPECT_FALSE(exit.homeFace->activeSelf());
    exit.Leave();
    // A repeated call during the transition must neither disturb the load nor bring the detour
    // back.
    exit.Leave();
    stepSeconds(2.0);
    EXPECT_EQ(activeScene(), "GamePlay");
    EXPECT_FALSE(MenuManagerScript::instance.get()->BoostSceneToGamePlay);
}

TEST_F(StableExitTest, AnyOtherVisitGoesHome) {
    enterMenu();
    engine().scenes().loadScene("HorseStable");
    step(2);
    StableExit& exit = stableExit();
    step();
    EXPECT_TRUE(exit.homeFace->activeSelf());
    EXPECT_FALSE(exit.nextFace->activeSelf());
    exit.button->click();
    stepSeconds(2.0);
    EXPECT_EQ(activeScene(), "MainMenu");
}

}  // namespace
}  // namespace starmane::testing
