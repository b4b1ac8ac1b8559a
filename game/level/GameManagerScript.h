#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "game/level/HUDScript.h"
#include "game/level/Level.h"
#include "game/unicorn/vThirdPersonCamera2.h"

#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace starmane {

class CutScenesManager;
class GameplayShop;

// The gameplay scene's hub: places the unicorn at the act's start, starts the act, records a
// won act, celebrates and hands over to what comes next. Activities, cut scenes and screens
// reach it through `instance`.
class GameManagerScript : public engine::Component {
  public:
    static inline engine::SingletonSlot<GameManagerScript> instance;

    // Configuration.
    bool LevelsCanInstentiate = true;
    int EpID = 0;
    engine::Handle<engine::SceneObject> cam;
    engine::Handle<vThirdPersonCamera2> vcam;  // the follow camera
    engine::Handle<engine::SceneObject> oldcam;
    engine::Template playerPrefeb;
    engine::Template oldunicron;
    engine::Template ControlsHUD;
    engine::Template Crowd1;  // friends who come to watch in episodes 0 and 2
    engine::Handle<engine::SceneObject> Events;
    engine::Handle<engine::SceneObject> EndCutSceneManager;
    engine::Handle<engine::SceneObject> CutSceneMaker;
    std::vector<engine::Handle<Level>> levels;
    float currentStamina = 0.f;
    float maxStamina = 100.f;

    // Runtime.
    engine::Handle<engine::SceneObject> CurrentAct;
    engine::Handle<engine::SceneObject> currentPlayer;
    engine::Handle<engine::SceneObject> HUDObject;
    engine::Handle<engine::SceneObject> LevelCompletedVFXHolder;
    engine::Handle<HUDScript> HUD;
    // The header bar: kept hidden while the opening cut scene plays, shown while the act runs.
    engine::Handle<engine::SceneObject> MyHeader;
    int currentActivity = 0;
    int EpisodeNum = 0;
    bool Cam2Enabled = false;
    bool AttackOn = false;
    int counter = 0;
    bool pauseLock = false;
    int CurrentObjective = 0;
    int DevilFruitCollected = 0;
    // The objective bar's fill, 0..1, mirrored on the HUD's bar when one exists.
    float objectiveFill = 0.f;
    // The objective panel, its typed text and its Play button.
    engine::Handle<engine::SceneObject> activitydisplayer;
    engine::Handle<engine::ui::Text> currentActivityStatement;
    engine::Handle<engine::ui::Button> PlayActivity;
    engine::Handle<CutScenesManager> inGameCutSceneController;
    // The in-level shop: the stall (its first child) shown during acts that have one.
    engine::Handle<engine::SceneObject> CustomizationShopMenu;
    engine::Handle<GameplayShop> InGameShop;
    bool MovetoPreviousPosition = false;
    bool CheckObjectiveBarEnabled = false;

    void created() override;
    void started() override;

    void ActStart();
    void ActStart2();
    void activityChanges();
    void OnlevelComplitionBE();
    void OnlevelComplitionFE(std::string_view display = {});
    void OnlevelComplitionFECine(std::string_view display = {});
    void OnlevelComplitionFECineMachine(std::string_view display = {});
    void CelebrationStart();
    void GoToReward();
    void startnextactivity();
    void StopPlayerControls();
    void StartPlayerControls();
    void PlayPlayerAnimation(std::string_view animeName);
    void playerjump();
    void JumpTutCall();
    void HideSwipeTut();
    void HideSwipeTut2();
    void ShowCrowd1();
    void GamePause();
    void GameUnPause();
    void ObjectiveUpdate(int objectives);
    void ShowObjectivePanel();
    // The in-level shop opens over a stopped act, and closes back to play; the unicorn waits
    // at the stall while it is open.
    void Activate_Customization_ShopMenu();
    void Deactivate_Customization_ShopMenu();
    void MovePlayerToGameplayShop();
    // The start in side-activity mode: the chosen activity's unicorn, if it needs one, and its
    // controls.
    void SideActivityGameStart();
    // The confetti at the unicorn: the one placed before moves there, or a new one is made.
    void InstantiateLevelVFX();
    void checkactivity();
    int GetEpisodeNumberForAnalysis() const;

    // The act being played, or null when the stored act names none.
    Level* currentLevel() const;
    // True once this act's win was recorded: later wins in the same load are ignored.
    bool actWon() const { return actWon_; }
    bool paused() const { return paused_; }

  private:
    enum class LevelEvent { Started, Completed };
    void reportLevel(LevelEvent event) const;
    void GameStart();
    void createHud();
    void startAdsOfAct();
    // Hides the adaptive banner after 10 s of real time.
    void startAdsClosingTimer();
    void createPlayer(const Level& level);
    void spawnPlayer(const engine::Template& unicorn, const engine::Vec3& position,
                     const engine::Quat& rotation);
    void createActContent(Level& level);
    // The first-play tutorial (the stick's and the map's hints, the jump button held back
    // until the walk's trigger) belongs to the story's first act: a later act or a side
    // activity reached on a fresh store plays without it.
    bool firstPlayTutorial() const;
    // The stall, found under CustomizationShopMenu on first use.
    GameplayShop* inGameShop();
    engine::Sequence celebration();
    engine::Sequence objectiveBar(float target);
    engine::Sequence nextActAfterReward();
    void openObjectivePanel(const engine::Template& panel);
    bool openingCutScene(const Level& level);
    engine::Sequence PlayText();
    bool skipRuleHolds() const;

    bool actStarted_ = false;
    bool actWon_ = false;
    bool celebrating_ = false;
    bool paused_ = false;
    bool handingOver_ = false;
    bool objectivePanelShown_ = false;
    engine::SequenceHandle objectiveBar_;
    engine::SequenceHandle DelayInClosingAds;
    engine::SequenceHandle playText_;

  public:
    // The tree act's ending: the registered "BreakWallsEnding" object, made under the act's
    // content so it stands where the act does.
    void StartBreakingWalls();
};

}  // namespace starmane
