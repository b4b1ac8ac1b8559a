/*
 * Directs one act from scene load to the next load. started() creates the HUD and picks the act,
 * GameStart() places the unicorn and leads through cut scene and objective panel to ActStart(),
 * and ActStart2() gives the controls and creates the act's content. A win is first recorded by
 * OnlevelComplitionBE(), then celebrated by one of the OnlevelComplitionFE variants, and
 * GoToReward() opens the summary or reloads the scene. Several of these steps can be asked for
 * more than once, so flags such as actStarted_, actWon_ and handingOver_ let them run once per
 * load. Side activities skip the story steps and enter at ActStart2().
 */
#include "game/level/GameManagerScript.h"

#include "engine/animation/Animator.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/effects/Confetti.h"
#include "engine/haptics/Haptics.h"
#include "engine/i18n/Localization.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/models/Unicorn.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/economy/GameplayShop.h"
#include "game/level/ActProgress.h"
#include "game/level/ActScene.h"
#include "game/level/CutScenesManager.h"
#include "game/level/HubNames.h"
#include "game/level/ObjectiveScript.h"
#include "game/level/PauseScreen.h"
#include "game/menus/Header.h"
#include "game/menus/MenuManagerScript.h"
#include "game/stable/SideActivityManager.h"
#include "game/state/GameConstants.h"
#include "game/state/GameData.h"
#include "game/state/SoundManager.h"
#include "game/state/UniversalHealthManger.h"
#include "game/unicorn/StoryUnicorn.h"
#include "game/unicorn/UnicornSkins.h"

#include <algorithm>

namespace starmane {
namespace {

// Acts are stored as "CurrentActivity", which reads 10 after an episode's last act.
int actIndex(int storedAct) {
    // The second remainder keeps a negative number in range. If MaxActs is 10, a stored 10 gives
    // 0, and a stored -1 gives (-1 + 10) % 10 = 9.
    const int acts = GameConstants::MaxActs;
    return ((storedAct % acts) + acts) % acts;
}

void mediumImpact(engine::Engine& engine) {
    if (auto* haptics = engine::Haptics::of(engine)) haptics->impact(engine::Impact::Medium);
}

// Shows or hides one of the HUD's parts, if the HUD and that part exist.
void playSound(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

// The win's show at the unicorn: the gold burst, the confetti and a happy bounce.
void cheerTheWin(GameManagerScript& hub) {
    engine::SceneObject* unicorn = hub.currentPlayer.get();
    if (!unicorn) return;
    const MenuManagerScript* menus = MenuManagerScript::instance.get();
    if (menus && menus->LevelCompletedVFX) {
        hub.object().scene().instantiate(menus->LevelCompletedVFX, unicorn->transform().position(),
                                         engine::identityRotation());
    }
    hub.InstantiateLevelVFX();
    if (auto* model = unicorn->getComponentInChildren<engine::render::UnicornModel>())
        engine::bounce(model->object(), 3, 1.5f);
}

}  // namespace

void GameManagerScript::created() {
    instance.replace(*this);
    engine().time().setTargetFrameRate(60);
}

// The order matters: GameStart() switches parts of the HUD made here, and it finds its level
// through currentActivity. The choice between side activity and story depends on whether a
// SideActivityManager exists in the scene.
void GameManagerScript::started() {
    if (EpID == 0 || EpID == 2) startSequence(engine::after(2.0, [this] { ShowCrowd1(); }));
    createHud();
    currentActivity = actIndex(GameConstants::getCurrentAct());
    if (SideActivityManager* side = SideActivityManager::Instance.get()) {
        side->StartSideActivity();
        SideActivityGameStart();
    } else {
        GameStart();
    }
    DevilFruitCollected = 0;
}

// Null when the index is outside the list or its entry is gone, so callers must check. Once a win
// is recorded currentActivity has moved on, and this no longer returns the act that was played.
Level* GameManagerScript::currentLevel() const {
    if (currentActivity < 0 || currentActivity >= static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<std::size_t>(currentActivity)].get();
}

void GameManagerScript::createHud() {
    // The menu scene's HUD when the game came through the menus, else the scene's own.
    const MenuManagerScript* menus = MenuManagerScript::instance.get();
    const engine::Template& hud = menus && menus->HUD_Main ? menus->HUD_Main : ControlsHUD;
    if (!hud) return;
    engine::SceneObject& made = object().scene().instantiate(hud);
    HUDObject = made.handle();
    if (auto* script = made.getComponentInChildren<HUDScript>(true))
        HUD = engine::handleTo(*script);
}

void GameManagerScript::ShowCrowd1() {
    if (Crowd1) object().scene().instantiate(Crowd1);
}

// Prepares a story act and leaves it in one of three states: already running through ActStart(),
// behind its opening cut scene, or at the objective panel. EpisodeNum has to be read early because
// firstPlayTutorial() and the objective texts use it. When the level is missing, nothing after the
// error happens and no unicorn is created.
void GameManagerScript::GameStart() {
    if (auto* cameras = object().scene().findComponent<CutScenesManager>(true)) {
        inGameCutSceneController = engine::handleTo(*cameras);
    }
    EpisodeNum = GameConstants::read(keys::Episode);
    Level* level = currentLevel();
    if (!level) {
        engine::log::error("the episode content has no act {}", currentActivity);
        return;
    }
    Cam2Enabled = level->Cam2;
    const int tutorial = GameConstants::getTutorial();
    // A tutorial left at stage 1 or 2 is closed once the player is past act 0; stage 0 stays as it
    // is.
    if ((tutorial == 1 || tutorial == 2) && currentActivity != 0) GameConstants::updateTutorial(3);
    if (HUDScript* hud = HUD.get()) {
        // On the first play the jump button stays hidden behind the movement hints until
        // HideSwipeTut() swaps them. The look hint waits for a later act, and shows while its
        // stored value is 0.
        const bool firstPlay = firstPlayTutorial();
        engine::setActive(hud->Jump, !firstPlay);
        engine::setActive(hud->JoyStick, true);
        engine::setActive(hud->joysticktut, firstPlay);
        engine::setActive(hud->MoveTut, firstPlay);
        engine::setActive(hud->LookPadTut,
                          !firstPlay && GameConstants::read(keys::LookPadTutorial) == 0);
    }
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->StopBGSound("menumusic");
        sound->PLayBGSound("gameplay");
    }
    StopPlayerControls();
    createPlayer(*level);
    const MenuManagerScript* menus = MenuManagerScript::instance.get();
    // A side activity asked for by the menus starts at once, with neither objective panel nor cut
    // scene.
    if (menus && menus->PlaySideActivity) {
        ActStart();
        return;
    }
    // A scene started on its own takes the panel registered under the menus' name.
    openObjectivePanel(menus ? menus->ObjectivePanel
                             : engine().templates().find(hub_names::ObjectivePanel));
    if (!activitydisplayer) {
        // No objective panel to hand over to: the act starts at once, with no cut scene in
        // front of it (its activity would already run behind one).
        ActStart();
        return;
    }
    // When a cut scene does play, its ClosingCutScene() calls ShowObjectivePanel() later.
    if (!openingCutScene(*level)) ShowObjectivePanel();
}

void GameManagerScript::openObjectivePanel(const engine::Template& panel) {
    // An empty template leaves activitydisplayer unset, which GameStart() reads as having no
    // panel.
    if (!panel) return;
    engine::SceneObject& made = object().scene().instantiate(panel);
    // ShowObjectivePanel() looks for this component and would treat a panel without it as no panel
    // at all.
    if (!made.getComponentInChildren<ObjectiveScript>(true)) made.addComponent<ObjectiveScript>();
    activitydisplayer = made.handle();
}

// Plays the act's opening cut scene, which opens the objective panel when it ends; false when
// the act has none.
bool GameManagerScript::openingCutScene(const Level& level) {
    if (!level.HasCutScene || !CutSceneMaker) return false;
    if (OrvoAnalysisManager* analytics = OrvoAnalysisManager::Instance()) {
        analytics->CutSceneStartAnalysis(
            analyticsLevelNumber(GameConstants::read(keys::Episode), currentActivity));
    }
    if (const MenuManagerScript* menus = MenuManagerScript::instance.get();
        menus && menus->TopBar) {
        // This header stays hidden during the cut scene; leave() shows it if the act is won behind
        // the scene, and otherwise ActStart2() replaces it.
        MyHeader = object().scene().instantiate(menus->TopBar).handle();
        MyHeader->setActive(false);
    }
    CutSceneMaker->setActive(true);
    // The panel already exists but waits out of sight until checkactivity() switches it on.
    if (activitydisplayer) activitydisplayer->setActive(false);
    return true;
}

void GameManagerScript::createPlayer(const Level& level) {
    const engine::Template& unicorn =
        level.chooseoldplayer && oldunicron ? oldunicron : playerPrefeb;
    if (level.chooseoldplayer) {
        if (cam) cam->setActive(false);
        if (oldcam) oldcam->setActive(true);
    }
    // Without an ActPosition the unicorn stands at the origin, unrotated.
    engine::Vec3 position{0.f};
    engine::Quat rotation = engine::identityRotation();
    if (level.ActPosition) {
        position = level.ActPosition->transform().position();
        rotation = level.ActPosition->transform().rotation();
    }
    spawnPlayer(unicorn, position, rotation);
}

// Shared by story acts and side activities. An empty template creates nothing and leaves
// currentPlayer as it was, which is why the other methods test currentPlayer before using it.
void GameManagerScript::spawnPlayer(const engine::Template& unicorn, const engine::Vec3& position,
                                    const engine::Quat& rotation) {
    if (!unicorn) return;
    engine::SceneObject& player = object().scene().instantiate(unicorn, position, rotation);
    currentPlayer = player.handle();
    if (vcam) vcam->SetMainTarget(&player);
    if (auto* animator = player.getComponentInChildren<engine::Animator>()) animator->restart();
}

// Goes to ActStart2() directly instead of through ActStart(), so no level start is reported and
// the ad state is not changed. The unicorn is created only if the selected activity needs one,
// with playerPrefeb standing in when the activity names none of its own.
void GameManagerScript::SideActivityGameStart() {
    StopPlayerControls();
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->StopBGSound("menumusic");
        sound->PLayBGSound("gameplay");
    }
    const SideActivityManager* side = SideActivityManager::Instance.get();
    const SideActivitiesData* activity = side ? side->SelectedActivity : nullptr;
    if (activity && activity->NeedPlayer) {
        spawnPlayer(activity->PlayerPrefab ? activity->PlayerPrefab : playerPrefeb,
                    activity->PlayerTransforms.position, activity->PlayerTransforms.rotation);
        currentActivity = GameConstants::getCurrentAct();
    }
    // A side activity is no act of the story.
    if (HUDScript* hud = HUD.get()) hud->showSideActivity();
    startAdsClosingTimer();
    ActStart2();
}

void GameManagerScript::InstantiateLevelVFX() {
    if (!currentPlayer) return;
    const engine::Transform& unicorn = currentPlayer->transform();
    // The confetti object is made once and kept; a later call only moves it to where the unicorn
    // now stands.
    if (engine::SceneObject* holder = LevelCompletedVFXHolder.get()) {
        holder->transform().setPosition(unicorn.position());
        holder->transform().setRotation(unicorn.rotation());
        return;
    }
    const MenuManagerScript* menus = MenuManagerScript::instance.get();
    if (!menus || !menus->ConfettiVFX) return;
    LevelCompletedVFXHolder =
        object()
            .scene()
            .instantiate(menus->ConfettiVFX, unicorn.position(), unicorn.rotation())
            .handle();
}

void GameManagerScript::ActStart() {
    // Play may be tapped again while the act is already running; it starts once.
    if (actStarted_) return;
    actStarted_ = true;
    startAdsOfAct();
    reportLevel(LevelEvent::Started);
    ActStart2();
}

// The act's banner (hidden again after 10 s of real time) and the ad moment of its start:
// coming from a summary the player was playing, else from the menus.
void GameManagerScript::startAdsOfAct() {
    // Activated_Menu is HUD_Menu while the banner is asked for and Objective_Menu when
    // ChangeState() runs, so moving either assignment changes what is current during those calls.
    // With no menus in the scene the previous screen counts as Other, and the state becomes
    // OnMainMenu.
    startAdsClosingTimer();
    AdController* ads = AdController::instance.get();
    if (!ads) return;
    auto* analytics = OrvoAnalysisManager::Instance();
    if (analytics) analytics->Activated_Menu = UnicornMenus::HUD_Menu;
    ads->ShowBannerAd();
    const MenuManagerScript* menus = MenuManagerScript::instance.get();
    const UnicornMenus previous = menus ? menus->PreviousScreen : UnicornMenus::Other;
    const bool fromSummary = previous == UnicornMenus::Summary_Menu ||
                             previous == UnicornMenus::EggFilling_Menu ||
                             previous == UnicornMenus::Episode_Completed;
    AdConstants::currentState =
        fromSummary ? AdConstants::States::OnPlaying : AdConstants::States::OnMainMenu;
    if (analytics) analytics->Activated_Menu = UnicornMenus::Objective_Menu;
    ads->ChangeState();
}

void GameManagerScript::startAdsClosingTimer() {
    // The lambda must not capture anything: the closure is a temporary that dies with this
    // statement, while the coroutine lives on for 10 s and would read a dangling capture. That is
    // also why the ad controller is looked up after the wait.
    DelayInClosingAds = startSequence([]() -> engine::Sequence {
        co_await engine::waitReal(10.0);
        if (AdController* ads = AdController::instance.get()) ads->HideAdaptiveBannerAd();
    }());
}

// Level analytics: every act by its number; the very first act also in the first-time flow.
void GameManagerScript::reportLevel(LevelEvent event) const {
    // Reads currentActivity, so a completion has to be reported before recordActWon() moves that
    // on to the next act.
    const int number = analyticsLevelNumber(GameConstants::read(keys::Episode), currentActivity);
    const bool firstAct = number == 1;
    auto* deep = UnicornDeepAnalysisManager::Instance();
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        if (event == LevelEvent::Started) {
            analytics->LevelStartAnalysis(number);
        } else {
            analytics->LevelCompleteAnalysis(number);
        }
        if (firstAct) {
            analytics->DeepAnalysis_Level1(event == LevelEvent::Started ? "LevelStarted"
                                                                        : "LevelCompleted");
        }
    }
    if (!deep) return;
    if (!firstAct) {
        // Starting any act other than the first ends the first-time flow, so replaying the first
        // act afterwards within the same flow state sends no more deep events.
        if (event == LevelEvent::Started) deep->isFirstTimeFlow = false;
        return;
    }
    if (deep->isFirstTimeFlow) {
        deep->Level_Deep_Analysis(event == LevelEvent::Started ? Level_Deep_Analysis::Started
                                                               : Level_Deep_Analysis::Ended,
                                  1);
    }
}

void GameManagerScript::ActStart2() {
    // Removes the hidden header made for the cut scene; otherwise it would remain beside the one
    // created below.
    if (MyHeader) object().scene().destroy(*MyHeader);
    mediumImpact(engine());
    StartPlayerControls();
    // A side activity without the unicorn plays without the HUD's header.
    const SideActivityManager* side = SideActivityManager::Instance.get();
    // Follows StartPlayerControls(), which brings the HUD's controls back as a whole; only the
    // header is taken away again here.
    if (side && side->SelectedActivity && !side->SelectedActivity->NeedPlayer) {
        if (HUDScript* hud = HUD.get()) engine::setActive(hud->Header, false);
    }
    if (const MenuManagerScript* menus = MenuManagerScript::instance.get();
        menus && menus->TopBar) {
        engine::SceneObject& header = object().scene().instantiate(menus->TopBar);
        MyHeader = header.handle();
        if (auto* strip = header.getComponent<Header>()) {
            strip->SetupHeaderForLevel();
            if (HUDScript* hud = HUD.get()) hud->showGemsCounter(false);
        }
    }
    // Both calls test firstPlayTutorial() and act on opposite answers, so exactly one of them
    // deals with the act's content: JumpTutCall() on the first play, activityChanges() otherwise.
    startSequence(engine::after(0.2, [this] {
        activityChanges();
        JumpTutCall();
    }));
}

void GameManagerScript::createActContent(Level& level) {
    if (CurrentAct) return;  // the act's content exists once per load
    // Content is either instantiated from its template or already stands in the scene and is
    // switched on. If the chosen source is empty, CurrentAct stays empty and a later call tries
    // again.
    if (LevelsCanInstentiate) {
        if (level.ActObject) CurrentAct = object().scene().instantiate(level.ActObject).handle();
    } else if (level.ActObjectInPlace) {
        level.ActObjectInPlace->setActive(true);
        CurrentAct = level.ActObjectInPlace;
    }
}

bool GameManagerScript::firstPlayTutorial() const {
    // The answer can change while the scene runs: it needs EpisodeNum from GameStart(), and turns
    // false when the tutorial stage or the act moves on.
    return GameConstants::getTutorial() == 0 && EpisodeNum == 0 && currentActivity == 0 &&
           !SideActivityManager::Instance;
}

void GameManagerScript::activityChanges() {
    // On the very first play the tutorial creates the act (JumpTutCall).
    if (firstPlayTutorial()) return;
    if (const SideActivityManager* side = SideActivityManager::Instance.get()) {
        // The side activity has its content already; it is only noted in CurrentAct, so that code
        // working on the act's content finds it.
        if (engine::SceneObject* content = side->activityContent()) CurrentAct = content->handle();
        return;
    }
    Level* level = currentLevel();
    engine::setActive(CustomizationShopMenu, level && level->HasInGameCustomizationMenu);
    if (level) createActContent(*level);
}

GameplayShop* GameManagerScript::inGameShop() {
    // The stall is searched for until it is found, then kept in the handle. It can be null for
    // acts without a customization menu.
    if (!InGameShop && CustomizationShopMenu) {
        if (auto* stall = CustomizationShopMenu->getComponentInChildren<GameplayShop>()) {
            InGameShop = engine::handleTo(*stall);
        }
    }
    return InGameShop.get();
}

void GameManagerScript::Activate_Customization_ShopMenu() {
    // While this is set, GameUnPause() does not hand the controls back, so pausing and resuming
    // inside the shop leaves the unicorn still.
    pauseLock = true;
    StopPlayerControls();
    if (HUDScript* hud = HUD.get()) {
        engine::setActive(hud->RightPause, false);
        if (hud->MiniMap) hud->MiniMap->object().setActive(false);
        if (hud->ObjectiveBG && hud->ObjectiveBG->activeSelf()) {
            engine::setActive(hud->ObjectiveBG, false);
            // Remembers that the bar was showing, so closing the shop does not bring up a bar that
            // was hidden before.
            CheckObjectiveBarEnabled = true;
        }
    }
}

void GameManagerScript::Deactivate_Customization_ShopMenu() {
    pauseLock = false;
    if (HUDScript* hud = HUD.get()) {
        engine::setActive(hud->RightPause, true);
        if (hud->MiniMap) hud->MiniMap->object().setActive(true);
        // The flag is read and cleared in one step, so each opening of the shop restores the bar
        // at most once.
        if (std::exchange(CheckObjectiveBarEnabled, false))
            engine::setActive(hud->ObjectiveBG, true);
    }
    if (engine::SceneObject* unicorn = currentPlayer.get()) {
        // Back in the unicorn chosen at the stall; its items go on as it comes out.
        if (auto* model = unicorn->getComponentInChildren<engine::render::UnicornModel>()) {
            // The look is set before the unicorn is switched on, so it does not appear in its old
            // skin.
            model->setLook(unicornSkinLook(chosenUnicorn()));
        }
        unicorn->setActive(true);
        if (auto* body = unicorn->getComponent<engine::RigidBody>()) body->setKinematic(false);
        if (CutScenesManager* cameras = CutScenesManager::instance.get()) {
            cameras->resetCamera(unicorn);
        }
    }
    if (vcam) vcam->object().setActive(true);
    StartPlayerControls();
    if (GameplayShop* stall = inGameShop()) stall->ResetGameplayShop();
}

void GameManagerScript::MovePlayerToGameplayShop() {
    engine::SceneObject* unicorn = currentPlayer.get();
    if (!unicorn) return;
    // The flag serves for one move back and is cleared even if the level has no ActPosition, in
    // which case the unicorn stays where it is. The next call goes to the stall again.
    if (std::exchange(MovetoPreviousPosition, false)) {
        const Level* level = currentLevel();
        if (level && level->ActPosition) {
            unicorn->transform().setPositionAndRotation(level->ActPosition->transform().position(),
                                                        level->ActPosition->transform().rotation());
        }
        return;
    }
    const GameplayShop* stall = inGameShop();
    if (stall && stall->playerPosition) {
        unicorn->transform().setPositionAndRotation(stall->playerPosition->transform().position(),
                                                    stall->playerPosition->transform().rotation());
    }
}

// Does nothing outside the first play. ActStart2() calls it once after its short delay, and
// playerjump() calls it on every jump.
void GameManagerScript::JumpTutCall() {
    if (!firstPlayTutorial()) return;
    if (HUDScript* hud = HUD.get()) {
        if (hud->MiniMap) hud->MiniMap->object().setActive(true);
        engine::setActive(hud->MiniMaptut, true);
    }
    // Every jump calls this during the tutorial; the act's content is still made once.
    if (Level* level = currentLevel()) createActContent(*level);
    startSequence(engine::after(2.0, [this] { HideSwipeTut2(); }));
}

// Ends the movement part of the tutorial: its hints go, and the jump button that GameStart() held
// back appears with its own hint.
void GameManagerScript::HideSwipeTut() {
    HUDScript* hud = HUD.get();
    if (!hud) return;
    engine::setActive(hud->MiniMaptut, false);
    engine::setActive(hud->joysticktut, false);
    engine::setActive(hud->MoveTut, false);
    engine::setActive(hud->Jump, true);
    engine::setActive(hud->jumptut, true);
}

void GameManagerScript::HideSwipeTut2() {
    if (HUDScript* hud = HUD.get()) engine::setActive(hud->MiniMaptut, true);
}

// Records the win and has to come before the celebration. The level is reported first because
// reportLevel() needs the number of the act just played; afterwards currentActivity is the next
// act. If act 2 was won it becomes 3, and celebration() gets back to 2 by subtracting one.
void GameManagerScript::OnlevelComplitionBE() {
    // An activity may report success more than once (two trigger entries, a timer racing a
    // tap); the act is recorded once.
    if (actWon_) return;
    actWon_ = true;
    if (HUDScript* hud = HUD.get()) {
        engine::setActive(hud->ObjectiveBG, false);
        if (hud->MiniMap) hud->MiniMap->object().setActive(false);
        engine::setActive(hud->RightPause, false);
        engine::setActive(hud->CenterPause, false);
    }
    reportLevel(LevelEvent::Completed);
    const int episode = GameConstants::read(keys::Episode);
    currentActivity = recordActWon(episode, currentActivity);
}

void GameManagerScript::OnlevelComplitionFE(std::string_view /*display*/) {
    if (vcam) vcam->setEnabled(false);
    if (currentPlayer) {
        if (auto* camera = object().scene().findWithTag("MainCamera")) {
            engine::Transform& unicorn = currentPlayer->transform();
            const engine::Vec3 target = camera->transform().position();
            // The target takes the unicorn's own height, so it turns to face the camera without
            // tilting up or down.
            unicorn.lookAt({target.x, unicorn.position().y, target.z});
        }
    }
    OnlevelComplitionFECine();
}

void GameManagerScript::OnlevelComplitionFECine(std::string_view /*display*/) {
    if (HUDScript* hud = HUD.get()) {
        engine::setActive(hud->ObjectiveBG, false);
        engine::setActive(hud->Header, false);
    }
    mediumImpact(engine());
    StopPlayerControls();
    CelebrationStart();
    playSound(hub_names::Neigh);
    PlayPlayerAnimation(hub_names::Celebrate);
}

void GameManagerScript::OnlevelComplitionFECineMachine(std::string_view /*display*/) {
    if (HUDScript* hud = HUD.get()) engine::setActive(hud->Header, false);
    mediumImpact(engine());
    StopPlayerControls();
    // An activity may have hidden the unicorn by now; then only the animation is left out and the
    // celebration still runs.
    if (currentPlayer && currentPlayer->activeInHierarchy())
        PlayPlayerAnimation(hub_names::Celebrate);
    CelebrationStart();
    playSound(hub_names::Neigh);
}

// The ways of finishing an act meet here, and the flag keeps a second report from starting another
// show and a second hand-over.
void GameManagerScript::CelebrationStart() {
    if (celebrating_) return;
    celebrating_ = true;
    // The celebration and what follows it belong to the unicorn: nothing of the act stays
    // over them (act numbers, hints, the marker, an activity's own parts).
    showActHud(false);
    startSequence(celebration());
}

// The win show runs for 4 s, the screen goes black for 1 s, and then the closing cut scene or the
// reward follows. The camera manager is looked up for each fade because it may be gone after a
// wait. currentActivity is read only after both waits, so the win must be recorded by then.
engine::Sequence GameManagerScript::celebration() {
    // The next act has a treasure box of its own.
    PauseScreen::RewardCollected = false;
    cheerTheWin(*this);
    playSound(hub_names::Pop);
    co_await engine::wait(4.0);
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeInScreen();
    co_await engine::wait(1.0);
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeOutScreen();
    // The act just won is the one before the next act; a level that is not there has no
    // closing cut scene.
    const int won = currentActivity - 1;
    Level* level = won >= 0 && won < static_cast<int>(levels.size())
                       ? levels[static_cast<std::size_t>(won)].get()
                       : nullptr;
    // With a closing cut scene this sequence ends here, and that scene opens the summary itself.
    // The act's content is switched off first so that it does not show behind it.
    if (level && level->HasEndCutScene && EndCutSceneManager) {
        if (CurrentAct) CurrentAct->setActive(false);
        EndCutSceneManager->setActive(true);
    } else {
        GoToReward();
    }
}

void GameManagerScript::GoToReward() {
    if (handingOver_) return;
    handingOver_ = true;
    mediumImpact(engine());
    // Must come before the sequence started below, which it would otherwise stop as well.
    // celebration() is itself one of the sequences stopped here when it made this call, so it must
    // have nothing left to do afterwards.
    stopAllSequences();
    MenuManagerScript* menus = MenuManagerScript::instance.get();
    if (menus && menus->ActivityCompleted) {
        menus->open(menus->ActivityCompleted);
        return;
    }
    // With no summary screen in this scene, the next act follows directly.
    startSequence(nextActAfterReward());
}

engine::Sequence GameManagerScript::nextActAfterReward() {
    co_await engine::nextFrame();
    startnextactivity();
}

// Loads the same gameplay scene again; which act comes next is decided by the stored progress that
// started() reads. The time scale is put back to 1 because a pause may have left it at 0.
void GameManagerScript::startnextactivity() {
    mediumImpact(engine());
    engine().time().setTimeScale(1.f);
    engine().scenes().loadSceneAsync(hub_names::GamePlay.name);
}

void GameManagerScript::StopPlayerControls() {
    if (HUDScript* hud = HUD.get()) engine::setActive(hud->AllControls, false);
    if (!currentPlayer) return;
    if (auto* character = currentPlayer->getComponent<engine::ThirdPersonCharacter>()) {
        character->inputEnabled = false;
        // Clearing the input matters as much as disabling it: a direction held at this moment
        // would otherwise stay in moveInput.
        character->moveInput = {0.f, 0.f};
    }
}

void GameManagerScript::StartPlayerControls() {
    if (HUDScript* hud = HUD.get()) engine::setActive(hud->AllControls, true);
    if (!currentPlayer) return;
    if (auto* character = currentPlayer->getComponent<engine::ThirdPersonCharacter>()) {
        character->inputEnabled = true;
    }
}

void GameManagerScript::PlayPlayerAnimation(std::string_view animeName) {
    if (!currentPlayer) return;
    if (auto* animator = currentPlayer->getComponentInChildren<engine::Animator>()) {
        animator->play(animeName);
    }
}

void GameManagerScript::playerjump() {
    mediumImpact(engine());
    if (auto* unicorn = currentPlayer ? currentPlayer->getComponent<StoryUnicorn>() : nullptr) {
        // Acts with the second camera rig use the plain jump, the others the trampoline one.
        if (Cam2Enabled) {
            unicorn->Jump();
        } else {
            unicorn->JumpOnTrampoline();
        }
    }
    playSound(hub_names::Neigh);
    JumpTutCall();
}

// Freezes the act by setting the time scale to 0, so the undoing in GameUnPause() has to match:
// events, controls and time. The flag makes a repeated pause harmless, as a second pause screen
// would otherwise open.
void GameManagerScript::GamePause() {
    if (paused_) return;
    paused_ = true;
    if (auto* menus = MenuManagerScript::instance.get()) menus->open(menus->PauseScreen);
    if (Events) Events->setActive(false);
    StopPlayerControls();
    engine().time().setTimeScale(0.f);
}

void GameManagerScript::GameUnPause() {
    if (!paused_) return;
    paused_ = false;
    // However the act goes on (the screen's resume, the pause key), the pause screen closes.
    if (PauseScreen* screen = PauseScreen::instance.get()) {
        object().scene().destroy(screen->object());
    }
    if (Events) Events->setActive(true);
    // With the customization shop open the controls stay off; closing the shop returns them.
    if (!pauseLock) StartPlayerControls();
    engine().time().setTimeScale(1.f);
}

void GameManagerScript::ObjectiveUpdate(int objectives) {
    // No objectives means no bar to fill (and no division by zero).
    if (objectives <= 0) return;
    // Each call counts one finished objective out of the total passed in. With a total of 4, the
    // third call gives 3 / 4 = 0.75, and a fifth call is held at 1.
    ++CurrentObjective;
    const float target =
        std::clamp(static_cast<float>(CurrentObjective) / static_cast<float>(objectives), 0.f, 1.f);
    // The running climb stops first, or two sequences would both add to objectiveFill. The new one
    // goes on from the fill reached so far.
    stopSequence(objectiveBar_);
    objectiveBar_ = startSequence(objectiveBar(target));
}

engine::Sequence GameManagerScript::objectiveBar(float target) {
    // The fill climbs to the target and stops there; a target of 1 leaves the bar full.
    while (objectiveFill < target) {
        objectiveFill = std::min(target, objectiveFill + engine().time().delta());
        if (HUDScript* hud = HUD.get(); hud && hud->Objectivebar) {
            hud->Objectivebar->setFillAmount(objectiveFill);
        }
        co_await engine::wait(0.02);
    }
}

void GameManagerScript::ShowObjectivePanel() {
    // Opens once, whoever asks: the cut scene's end, its skip, or a start without one.
    if (objectivePanelShown_) return;
    objectivePanelShown_ = true;
    engine::SceneObject* panel = activitydisplayer.get();
    ObjectiveScript* objective =
        panel ? panel->getComponentInChildren<ObjectiveScript>(true) : nullptr;
    if (!objective) {
        // No objective panel in this scene: the act is running already and gets its controls
        // back from the cut scene.
        if (!actStarted_) ActStart();
        // ActStart() gives the controls only when it runs here for the first time; an act already
        // running needs them from this call.
        StartPlayerControls();
        showActControls(true);
        return;
    }
    if (engine::ui::Text* story = objective->Story.get()) {
        story->setEnabled(true);
        // PlayText() types into this handle, so it has to be set before checkactivity() starts the
        // typing.
        currentActivityStatement = objective->Story;
    }
    const auto* data = engine().service<GameData>();
    const LevelData* picture = data ? data->level(EpisodeNum, currentActivity) : nullptr;
    if (engine::ui::Image* render = objective->ObjectiveRender.get(); render && picture) {
        render->sprite = picture->LevelRenderer;
    }
    checkactivity();
}

// Opens the panel with an empty statement and types it from the beginning. The previous typing is
// stopped first, since two would mix their characters in one text.
void GameManagerScript::checkactivity() {
    engine::SceneObject* panel = activitydisplayer.get();
    if (!panel) return;
    const ObjectiveScript* objective = panel->getComponentInChildren<ObjectiveScript>(true);
    PlayActivity = objective ? objective->PlayButton : engine::Handle<engine::ui::Button>();
    if (engine::ui::Text* statement = currentActivityStatement.get()) statement->text.clear();
    panel->setActive(true);
    stopSequence(playText_);
    playText_ = startSequence(PlayText());
}

engine::Sequence GameManagerScript::PlayText() {
    // Episode 1, act 3 gives "Objective13".
    const std::string term =
        "Objective" + std::to_string(EpisodeNum) + std::to_string(currentActivity);
    const std::string objective = engine::i18n::translate(engine(), term);
    // One character at a time; a character may take several bytes in other languages.
    for (std::size_t at = 0; at < objective.size();) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. For "é", stored as C3 A9, A9 & C0
        // is 80, so next moves two bytes on and both are appended together; half a character would
        // be invalid text.
        std::size_t next = at + 1;
        while (next < objective.size() &&
               (static_cast<unsigned char>(objective[next]) & 0xC0) == 0x80) {
            ++next;
        }
        if (engine::ui::Text* statement = currentActivityStatement.get()) {
            statement->text.append(objective, at, next - at);
        }
        at = next;
        co_await engine::wait(0.06);
    }
    // Play appears only when the whole objective is typed: at 0.06 s each, 40 characters take
    // about 2.4 s. The panel is looked up again below, since it may have gone during the waits.
    if (PlayActivity) PlayActivity->object().setActive(true);
    const engine::SceneObject* panel = activitydisplayer.get();
    const ObjectiveScript* objectivePanel =
        panel ? panel->getComponentInChildren<ObjectiveScript>(true) : nullptr;
    if (objectivePanel && objectivePanel->SkipButton) {
        objectivePanel->SkipButton->object().setActive(objectiveOffersSkip(
            EpisodeNum, currentActivity, GameConstants::getConstant(keys::actLocks(EpisodeNum)),
            skipRuleHolds()));
    }
}

// The objective may be skipped with a video while the player has energy to spend.
bool GameManagerScript::skipRuleHolds() const {
    // Without a router there is no way to give the reward for a video, so the skip is not offered.
    const PluginCallBackManager* router = PluginCallBackManager::instance.get();
    return UniversalHealthManger::GetHealthCount() >= 0 &&
           UniversalHealthManger::GetHealthBits() > 0 && router && router->InLevelRewardSkip;
}

int GameManagerScript::GetEpisodeNumberForAnalysis() const {
    return episodeBaseForAnalysis(GameConstants::read(keys::Episode));
}

void GameManagerScript::StartBreakingWalls() {
    // Created under the act's content, so it disappears along with it when celebration() switches
    // CurrentAct off.
    object().scene().instantiate(hub_names::BreakWallsEnding, CurrentAct.get());
}

}  // namespace starmane
