/*
 * Walks the game's menus by tapping widgets by path and checks which scene becomes active, from
 * the boot scenes to an act or the stable and back. Two tests load a boot scene themselves; the
 * others start from enterMenu(). chooseAct() then taps through episode, act and character
 * selection, and expectLoadBehindTheScreen() follows the scene change that the last tap began.
 * Locks come from the store, so a test that needs other locks writes them before the menu scene is
 * loaded.
 */
#include "game/level/GameManagerScript.h"
#include "game/menus/LoadingMenu.h"

#include <string>
#include <vector>
#include "tests/content/menus/GameScenesFixture.h"

namespace {

using starmane::MenuManagerScript;

class MenuNavigationTest : public starmane::testing::GameScenesTest {
  protected:
    static constexpr const char* episodes =
        "EpisodeSelection(Clone)/Panel/Scroller/Viewport/Content/";
    static constexpr const char* acts = "ActivitySelection(Clone)/Panel/bar/Viewport/Content/";

    // Plays act `act` of the first episode from the main menu, up to the start button.
    void chooseAct(int act) {
        // tap() runs a frame before and after the tap, so the screen one tap opens is there for
        // the next.
        tap("MainMenu(Clone)/Menu/PlayButton");
        tap(std::string(episodes) + "Slot0/EpData0");
        // Later acts are further along the row: scroll there as a player would.
        if (act > 3) {
            step();
            // The drag grows with the act: act 4 moves the row by -240 * 2 = -480, act 9 by -240 *
            // 7 = -1680.
            EXPECT_TRUE(
                engine::ui::dragPath(scene(), "ActivitySelection(Clone)/Panel/bar",
                                     engine::Vec2(-240.f * static_cast<float>(act - 2), 0.f)));
            stepSeconds(1.0);
        }
        tap(std::string(acts) + "Act" + std::to_string(act) + "/levels" + std::to_string(act));
        // A failed ASSERT leaves only this helper; the calling test carries on and fails again at
        // its next check.
        ASSERT_TRUE(exists("CharacterSelection(Clone)"));
        tap("CharacterSelection(Clone)/Panel/StartLevelreal");
    }

    // The scene changes only once the loading screen's bar is full.
    void expectLoadBehindTheScreen(const std::string& from, const std::string& to) {
        // The two waits bracket the change: at 0.7 s the old scene is still active, by 2.3 s the
        // new one is and the loading screen is gone.
        stepSeconds(0.7);
        EXPECT_EQ(activeScene(), from);
        EXPECT_TRUE(starmane::LoadingMenu::Instance) << "on the way to " << to;
        stepSeconds(1.6);
        EXPECT_EQ(activeScene(), to);
        EXPECT_FALSE(starmane::LoadingMenu::Instance);
    }
};

TEST_F(MenuNavigationTest, TheLaunchEndsInTheMainMenu) {
    std::vector<std::string> visited;
    // Subscribed before the first load, so that Splash is recorded too.
    auto loads = engine().scenes().sceneLoaded.subscribe(
        [&visited](const std::string& scene) { visited.push_back(scene); });
    engine().scenes().loadScene(0);
    // The ad boot waits for its connectivity check, so the launch takes what the check takes.
    for (int second = 0; second < 60 && activeScene() != "MainMenu"; ++second) stepSeconds(1.0);
    // Comparing the whole list also fails on a scene that is loaded twice or out of order.
    EXPECT_EQ(visited,
              (std::vector<std::string>{"Splash", "AdBoot", "OpeningCutscene", "MainMenu"}));
    EXPECT_TRUE(exists("MainMenu(Clone)"));
    EXPECT_TRUE(exists("TopBar(Clone)"));
    EXPECT_EQ(store().getInt("STARTING_CUTSCENE", 0), 1);
}

// With an ad controller in the build, its router hands the boot scene over after the first
// connectivity check; the scene must not hand over on its own as well.
TEST_F(MenuNavigationTest, TheAdBootWaitsForTheAdControllerWhenThereIsOne) {
    int made = 0;
    // This template only counts how often it is built and never hands the scene over, so any
    // change away from AdBoot would come from the scene itself.
    engine().templates().add("AdController", [&made](engine::SceneObject&) { ++made; });
    engine().scenes().loadScene("AdBoot");
    stepSeconds(3.0);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(activeScene(), "AdBoot");
}

TEST_F(MenuNavigationTest, FromTheMenuToAnActAndBackHome) {
    enterMenu();
    chooseAct(0);
    expectLoadBehindTheScreen("MainMenu", "GamePlay");
    // The default of -1 keeps a missing key from passing as episode 0 or act 0.
    EXPECT_EQ(store().getInt("EPISODE", -1), 0);
    EXPECT_EQ(store().getInt("CurrentActivity", -1), 0);
    // The level's pause menu, as the level flow opens it.
    ASSERT_TRUE(MenuManagerScript::instance);
    scene().instantiate(MenuManagerScript::instance.get()->PauseScreen);
    tap("PauseScreen(Clone)/Panel/HomeButton");
    expectLoadBehindTheScreen("GamePlay", "MainMenu");
    EXPECT_TRUE(exists("MainMenu(Clone)"));
}

TEST_F(MenuNavigationTest, ThePauseScreenResumesTheAct) {
    enterMenu();
    chooseAct(0);
    expectLoadBehindTheScreen("MainMenu", "GamePlay");
    // Fetched after the load, because the hub belongs to the level and not to the menu scene.
    starmane::GameManagerScript* hub = starmane::GameManagerScript::instance.get();
    ASSERT_NE(hub, nullptr);
    hub->GamePause();
    scene().instantiate(MenuManagerScript::instance.get()->PauseScreen);
    tap("PauseScreen(Clone)/Panel/ResumeButton");
    EXPECT_FALSE(hub->paused());
    EXPECT_FLOAT_EQ(time().timeScale(), 1.f);
    EXPECT_FALSE(exists("PauseScreen(Clone)"));
}

TEST_F(MenuNavigationTest, FromTheMenuToTheStableAndBackHome) {
    enterMenu();
    tap("MainMenu(Clone)/Menu/BoostButton");
    expectLoadBehindTheScreen("MainMenu", "HorseStable");
    tap("Unicorn Stable HUD(Clone)/HomeButton");
    expectLoadBehindTheScreen("HorseStable", "MainMenu");
}

TEST_F(MenuNavigationTest, TheFifthActIsReachedThroughTheStable) {
    // Acts count from 0, so the fifth is act 4, and a stored 9 opens it.
    store().setInt("ACTLOCKS0", 9);
    MenuManagerScript& menus = enterMenu();
    chooseAct(4);
    expectLoadBehindTheScreen("MainMenu", "HorseStable");
    // Read through the reference taken in the menu scene, so the manager has to outlive the scene
    // change.
    EXPECT_TRUE(menus.BoostSceneToGamePlay);
}

TEST_F(MenuNavigationTest, StoredActLocksOpenTheActsUpToThem) {
    struct Case {
        int stored;
        std::vector<bool> open;  // acts 0, 1, 9
    };
    // Values outside the range act like its ends: -5 opens act 0 alone, as 0 does, and 99 opens
    // act 9 too.
    for (const Case& c : {Case{-5, {true, false, false}}, Case{0, {true, false, false}},
                          Case{1, {true, true, false}}, Case{99, {true, true, true}}}) {
        store().setInt("ACTLOCKS0", c.stored);
        store().setInt("EPISODE", 0);
        MenuManagerScript& menus = enterMenu();
        engine::SceneObject& screen = scene().instantiate(menus.ActivitySelection);
        step();
        const std::string row = "bar/Viewport/Content/";
        const int acts[] = {0, 1, 9};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string act = std::to_string(acts[i]);
            const engine::SceneObject* lock = screen.child("Panel/" + row + "Act" + act + "/locks");
            ASSERT_NE(lock, nullptr);
            // An active lock object means a closed act: with 1 stored, act 1's lock is inactive
            // and act 9's is active.
            EXPECT_EQ(!lock->activeSelf(), c.open[i]) << "stored " << c.stored << ", act " << act;
        }
    }
}

TEST_F(MenuNavigationTest, LockedEpisodesAndActsCannotBeChosen) {
    enterMenu();
    tap("MainMenu(Clone)/Menu/PlayButton");
    step();
    // Calls tapPath directly because the fixture's tap() would fail the test when the tap is
    // refused, which is the result wanted here.
    EXPECT_FALSE(engine::ui::tapPath(scene(), std::string(episodes) + "Slot1/EpData1"))
        << "the second episode in play order is locked";
    tap(std::string(episodes) + "Slot0/EpData0");
    step();
    EXPECT_FALSE(engine::ui::tapPath(scene(), std::string(acts) + "Act1/levels1"));
    tap("ActivitySelection(Clone)/Panel/BackButton");
    EXPECT_TRUE(exists("EpisodeSelection(Clone)"));
}

}  // namespace
