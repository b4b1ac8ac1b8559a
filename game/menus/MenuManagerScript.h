#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "game/analytics/UnicornMenus.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/MiniActivities.h"

#include <string>

namespace starmane {

class DailyReward;
struct GameData;

// The menu manager: one object that survives every scene load. It holds the screen and
// dialog templates, builds the header and the first screen on every entry into "MainMenu",
// plays the menu music and carries the flags that tell the next scene what to do. The first
// copy stays; a copy made by a later entry hands over to it and removes itself before it
// starts.
class MenuManagerScript : public engine::Component {
  public:
    static inline engine::SingletonSlot<MenuManagerScript> instance;

    // The menu manager's own kinds of screen; no behaviour depends on them.
    enum class ScreenType {
        EpisodeSelection = 0,
        LevelSelection,
        MainMenu,
        LevelComplete,
        CharacterSelection,
        Other
    };

    // The screen shown before and now, for analytics.
    UnicornMenus PreviousScreen = UnicornMenus::Other;
    UnicornMenus CurrentScreen = UnicornMenus::Other;

    // Screen and dialog templates.
    engine::Template MainMenu;
    engine::Template ActivitySelection;
    engine::Template TopBar;
    engine::Template LoadingScreen;
    engine::Template PauseScreen;
    engine::Template Settings;
    engine::Template ChracterSelection;
    engine::Template EpisodeSelection;
    engine::Template SpiningWheel;
    engine::Template HealthShop;
    engine::Template FreeStuff;
    engine::Template UniornStableHud;
    engine::Template HUD_Main;
    engine::Template ObjectivePanel;
    engine::Template ActivityCompleted;
    engine::Template ShopDialog;
    engine::Template StableCompleted;
    engine::Template DailyRewardMenu;
    engine::Template BonuslevelMenu;
    engine::Template UnicornEatMenu;
    engine::Template ChestBoxMenu;
    engine::Template LevelCompletedVFX;
    engine::Template PopVFX;
    engine::Template ConfettiVFX;
    engine::Template NoVideoAlert;
    engine::Template TressureBox;
    // The tasks screen, opened over the main menu by its side strip.
    engine::Template TasksMenu;

    // The daily-reward calendar, kept across scenes so the main menu can ask whether a reward
    // is waiting.
    engine::Handle<DailyReward> DailyRewardScript;

    std::string menuMusic = "menumusic";
    // Off for the copy made for a play scene started on its own: it serves the act's screens
    // (pause, summary) and opens no menu until the menus are entered.
    bool OpensMenus = true;
    // The header made by the last entry into the menu scene.
    engine::Handle<engine::SceneObject> mainHeader;

    // Cross-scene flags, never persisted.
    bool BoostSceneToGamePlay = false;
    int LevelBoostNumber = 5;
    bool ShowSideactivityMenu = false;
    bool PlaySideActivity = false;
    MiniActivities SelectedMiniActivity = MiniActivities::OFF;

    // Builds the header and the first screen the flags ask for.
    void gamestart();
    void PlayMenuMusic();
    void openshop();
    void openDailyReward();
    void opensettings();

    // The episodes' data record (pictures of episodes and acts); null before content loads.
    const GameData* EpisodeData() const;

    // Creates a screen or dialog from one of the templates in this scene; null for an empty
    // template.
    engine::SceneObject* open(const engine::Template& screen);
    // Destroys every open menu screen (the objects tagged "UUI").
    void destroyOpenScreens();
    // Creates the loading screen (full at once if asked: callers that leave with a full bar);
    // null when none is configured. When one is already up, that one is returned: a second
    // screen removes itself.
    LoadingMenu* createLoadingScreen(LoadingStart start = LoadingStart::Filling);

    // Screen tracking: a screen that opens records itself; a dialog that closes gives the
    // record back to the screen below.
    void recordScreen(UnicornMenus screen);
    void recordDialogClosed(UnicornMenus dialog);

    // Where starting the current act goes: the stable first when the act about to be played
    // is the `LevelBoostNumber`th (the flag tells the stable to continue to the act), else
    // straight to "GamePlay". Behind the loading screen.
    void startCurrentAct();

    void created() override;
    void destroyed() override;

  private:
    engine::Sequence menuMusicSoon();
    void openFirstScreen();
};

}  // namespace starmane
