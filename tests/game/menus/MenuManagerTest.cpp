/*
 * Drives the menu manager through entries to the menu scene, an act's start and its dialogs, using
 * plain screens in place of the real ones. The manager outlives its scene while the screens do
 * not, so values set on it carry over to the next entry, and entering must rebuild the screens and
 * clear what belongs to a single visit. Static flags choose the first screen of an entry and are
 * used up by it. Scene changes take a few frames, so the tests step before they count screens.
 */
#include "game/menus/MenuManagerScript.h"
#include "tests/game/menus/MenuTestScenes.h"

namespace {

using starmane::GameConstants;
using starmane::MenuManagerScript;
using starmane::UnicornMenus;

class MenuManagerTest : public starmane::testing::MenuTest {};

// (NEXTEPISODEMODE, WantToBuyOrClaim, JustShowUnicornScreen) → the first screen of this entry
// and of the next one.
TEST_F(MenuManagerTest, TheFlagsChooseTheFirstScreenOfOneEntryOnly) {
    struct Case {
        int nextEpisodeMode;
        bool wantToBuyOrClaim, justShowUnicornScreen;
        std::string first, next;
    };
    for (const Case& c : {
             Case{0, false, false, "MainMenu(Clone)", "MainMenu(Clone)"},
             Case{1, false, false, "EpisodeSelection(Clone)", "MainMenu(Clone)"},
             Case{0, true, false, "CharacterSelection(Clone)", "MainMenu(Clone)"},
             Case{0, false, true, "CharacterSelection(Clone)", "MainMenu(Clone)"},
             Case{0, true, true, "CharacterSelection(Clone)", "MainMenu(Clone)"},
             // The episode request wins; the unicorn request waits for the next entry.
             Case{1, true, false, "EpisodeSelection(Clone)", "CharacterSelection(Clone)"},
         }) {
        const std::string label = std::to_string(c.nextEpisodeMode) +
                                  (c.wantToBuyOrClaim ? " buy" : "") +
                                  (c.justShowUnicornScreen ? " show" : "");
        // All three flags are set in every case, so nothing a former case left behind can choose
        // the screen.
        GameConstants::NEXTEPISODEMODE = c.nextEpisodeMode;
        GameConstants::WantToBuyOrClaim = c.wantToBuyOrClaim;
        GameConstants::JustShowUnicornScreen = c.justShowUnicornScreen;
        reenterMenu();
        EXPECT_EQ(count(c.first), 1) << label;
        EXPECT_EQ(count("TopBar(Clone)"), 1) << label;
        EXPECT_EQ(GameConstants::NEXTEPISODEMODE, 0) << label;
        // Enters again without touching the flags. With an episode and a unicorn request both set,
        // the first entry shows the episodes, this one the unicorns and the third the main menu.
        reenterMenu();
        EXPECT_EQ(count(c.next), 1) << label << " (next entry)";
        reenterMenu();
        EXPECT_EQ(count("MainMenu(Clone)"), 1) << label << " (entry after)";
    }
}

TEST_F(MenuManagerTest, ASecondEntryHandsOverToTheFirstManager) {
    MenuManagerScript& first = enterMenu();
    // Values set by hand serve as a marker: finding them after the second entry shows that the
    // same manager, state and all, is still in charge.
    first.LevelBoostNumber = 7;
    first.SelectedMiniActivity = starmane::MiniActivities::Run_BonusLevel;
    engine().scenes().loadScene("GamePlay");
    step(2);
    EXPECT_EQ(MenuManagerScript::instance.get(), &first) << "kept across the load";
    EXPECT_EQ(count("MainMenu(Clone)"), 0) << "screens go with their scene";

    MenuManagerScript& again = enterMenu();
    EXPECT_EQ(&again, &first);
    // The scene builder creates a new manager at every entry, so the newcomer must have removed
    // itself by now.
    EXPECT_EQ(scene().findComponents<MenuManagerScript>(true).size(), 1u);
    EXPECT_EQ(again.LevelBoostNumber, 7);
    EXPECT_EQ(again.SelectedMiniActivity, starmane::MiniActivities::Run_BonusLevel);
    // Only the first manager built this entry's screens: one header, one menu.
    EXPECT_EQ(count("TopBar(Clone)"), 1);
    EXPECT_EQ(count("MainMenu(Clone)"), 1);
}

TEST_F(MenuManagerTest, EnteringTheMenuEndsAnyDetour) {
    MenuManagerScript& menus = enterMenu();
    // The manager is kept across the round trip, so these flags would survive it too; it is the
    // entry that has to clear them.
    menus.BoostSceneToGamePlay = true;
    menus.PlaySideActivity = true;
    reenterMenu();
    EXPECT_FALSE(menus.BoostSceneToGamePlay);
    EXPECT_FALSE(menus.PlaySideActivity);
}

// LevelBoostNumber 5: the fifth act (index 4) is preceded by a stable visit.
TEST_F(MenuManagerTest, StartingTheFifthActGoesThroughTheStable) {
    struct Case {
        int act;
        std::string scene;
        bool detour;
    };
    // Acts count from 0, so boost number 5 means index 4. Indexes 3 and 5 on either side go
    // straight to the level, as does the first act.
    for (const Case& c : {Case{4, "HorseStable", true}, Case{3, "GamePlay", false},
                          Case{5, "GamePlay", false}, Case{0, "GamePlay", false}}) {
        MenuManagerScript& menus = reenterMenu();
        GameConstants::updateCurrentAct(c.act);
        menus.startCurrentAct();
        step();
        EXPECT_EQ(activeScene(), "MainMenu") << "behind the loading screen first";
        // Gives the loading screen time to finish; the scene changes only after that.
        stepSeconds(2.0);
        EXPECT_EQ(activeScene(), c.scene) << "act " << c.act;
        EXPECT_EQ(menus.BoostSceneToGamePlay, c.detour) << "act " << c.act;
    }
}

TEST_F(MenuManagerTest, DialogsGiveTheScreenRecordBack) {
    MenuManagerScript& menus = enterMenu();
    menus.recordScreen(UnicornMenus::Main_Menu);
    menus.recordScreen(UnicornMenus::Setting_Menu);
    EXPECT_EQ(menus.PreviousScreen, UnicornMenus::Main_Menu);
    EXPECT_EQ(menus.CurrentScreen, UnicornMenus::Setting_Menu);
    // Closing the dialog swaps the two records: the main menu becomes current again and the
    // settings become the previous screen.
    menus.recordDialogClosed(UnicornMenus::Setting_Menu);
    EXPECT_EQ(menus.CurrentScreen, UnicornMenus::Main_Menu);
    EXPECT_EQ(menus.PreviousScreen, UnicornMenus::Setting_Menu);
}

TEST_F(MenuManagerTest, TheShopReplacesEveryOpenScreenButNotTheHeader) {
    MenuManagerScript& menus = enterMenu();
    menus.opensettings();
    step();
    EXPECT_EQ(count("Settings(Clone)"), 1);
    // Called on the manager, this clears the open screens first, unlike the main menu's shop
    // button, which puts the shop over the menu.
    menus.openshop();
    step();
    EXPECT_EQ(count("MainMenu(Clone)"), 0);
    EXPECT_EQ(count("Settings(Clone)"), 0);
    EXPECT_EQ(count("Health Shop(Clone)"), 1);
    // The header's template sets no UUI tag, while the menu and settings screens do, so it is not
    // one of the screens to be replaced.
    EXPECT_EQ(count("TopBar(Clone)"), 1);
}

}  // namespace
