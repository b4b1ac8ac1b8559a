/*
 * Runs one side activity from its choice to the reload that ends it. The choice is copied from the
 * menu manager on creation, StartSideActivity builds its content and adapts the HUD, and the run
 * ends through FinishSideActivity or through SendEndingAnalytics and SwitchScene. The latches
 * started_, finishing_, reported_ and handedOver_ are set on first use and not cleared here, so
 * each step happens once in this object's life. Both ways out load the active scene again, and
 * PlaySideActivity in the menu manager is cleared beforehand.
 */
#include "game/stable/SideActivityManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Minimap.h"
#include "game/ads/AdController.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/level/CutScenesManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/level/HubNames.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"
#include "game/state/SoundManager.h"

#include <string>

namespace starmane {
namespace {

constexpr engine::SoundName kMenuMusic{"menumusic"};
constexpr engine::SoundName kGamePlayMusic{"gameplay"};
// The bath's HUD waits for the bath's own opening.
constexpr double kBathHudDelay = 0.5;
constexpr double kCelebrationSeconds = 4.0;
constexpr double kFadeSeconds = 1.0;

// Does nothing when the handle is empty or its object is gone, so callers can pass HUD parts
// without checking them.
void show(const engine::Handle<engine::SceneObject>& part, bool shown) {
    if (auto* object = part.get()) object->setActive(shown);
}

// Null when there is no hub or the hub has no HUD, so callers test the result each time.
HUDScript* hud() {
    GameManagerScript* hub = GameManagerScript::instance.get();
    return hub ? hub->HUD.get() : nullptr;
}

void showFollowCamera(bool shown) {
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (hub && hub->vcam) hub->vcam->object().setActive(shown);
}

void playSound(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

}  // namespace

// The views point at string literals, so they stay valid for the whole program. OFF falls under
// the default and counts no task.
std::optional<std::string_view> SideActivityManager::taskOf(MiniActivities activity) {
    switch (activity) {
        case MiniActivities::Run_BonusLevel:
            return "RUN_BONUSLEVEL";
        case MiniActivities::Watering_BathLevel:
            return "BATH_UNICORN";
        case MiniActivities::Hurdle_BonusLevel:
            return "HURDLE_BONUSLEVEL";
        default:
            return std::nullopt;
    }
}

engine::ContentNames SideActivityManager::declaredNames() {
    engine::ContentNames names{"the side-activity manager", {}};
    names.add(kMenuMusic, kGamePlayMusic, hub_names::Neigh, hub_names::Pop);
    return names;
}

// Without a menu manager the selection stays OFF, and without a catalogue the row stays null. The
// starting sequence sends either case back to the story.
void SideActivityManager::created() {
    Instance.replace(*this);
    if (const MenuManagerScript* menus = MenuManagerScript::instance.get()) {
        selection_ = menus->SelectedMiniActivity;
    }
    SelectedActivity = AllSideActivities ? AllSideActivities->rowFor(selection_) : nullptr;
}

void SideActivityManager::started() {
    if (AdController* ads = AdController::instance.get()) {
        if (auto* analytics = OrvoAnalysisManager::Instance()) {
            analytics->Activated_Menu = UnicornMenus::HUD_Menu;
        }
        ads->ShowBannerAd();
    }
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->StopBGSound(kMenuMusic);
        sound->PLayBGSound(kGamePlayMusic);
    }
}

void SideActivityManager::destroyed() {
    Instance.release(*this);
}

// --- start ----------------------------------------------------------------------------------

void SideActivityManager::StartSideActivity() {
    // exchange returns the old value while setting the new one, so the first call sees false and
    // goes on, and later calls stop here.
    if (std::exchange(started_, true)) return;
    startSequence(starting());
}

// There is no co_await in this body, so once it runs the whole set-up happens without a pause
// between its steps.
engine::Sequence SideActivityManager::starting() {
    // Listeners run before the content exists: activityContent() is still null for them at this
    // point.
    activityStarted.raise(selection_);
    if (selection_ == MiniActivities::OFF || !SelectedActivity ||
        !SelectedActivity->ActivityPrefab) {
        // Nothing to build: the story goes on.
        if (selection_ != MiniActivities::OFF) {
            // OFF is a legitimate choice of no activity and passes quietly; only a real choice
            // without a row or template is worth a warning.
            engine::log::warn("no side activity \"{}\" in the catalogue; back to the story",
                              miniActivityName(selection_));
        }
        backToTheStory();
        co_return;
    }
    content_ = object().scene().instantiate(SelectedActivity->ActivityPrefab).handle();
    prepareHud();
    // The row's flags only ever hide things here. An activity that needs the environment or the
    // player finds them as the scene left them.
    if (!SelectedActivity->NeedEnvironment) show(Environment, false);
    if (!SelectedActivity->NeedPlayer) showFollowCamera(false);
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeOutScreen();
    // The next load of the scene is the story again, unless something restarts the activity.
    if (MenuManagerScript* menus = MenuManagerScript::instance.get()) {
        menus->PlaySideActivity = false;
    }
    co_return;
}

void SideActivityManager::prepareHud() {
    switch (selection_) {
        case MiniActivities::Run_BonusLevel:
        case MiniActivities::Hurdle_BonusLevel:
            // The runner brings its own controls.
            if (HUDScript* controls = hud()) {
                for (const auto* part :
                     {&controls->RightPause, &controls->AllControls, &controls->RunButton,
                      &controls->Jump, &controls->JoyStick, &controls->ObjectiveBG}) {
                    show(*part, false);
                }
            }
            break;
        case MiniActivities::Watering_BathLevel:
            showFollowCamera(false);
            // The start sequence does not wait for this delay, so the camera fade begins before
            // the bath's HUD is arranged.
            startSequence(engine::after(kBathHudDelay, [this] { prepareBathHud(); }));
            break;
        default:
            break;
    }
}

// The bath shows only its progress: the objective bar, empty and without its first two marks.
void SideActivityManager::prepareBathHud() {
    // Looked up afresh, because half a second has passed since prepareHud ran and the hub or its
    // HUD may be gone.
    HUDScript* controls = hud();
    if (!controls) return;
    for (const auto* part : {&controls->AllControls, &controls->RunButton, &controls->Jump,
                             &controls->RightPause, &controls->JoyStick}) {
        show(*part, false);
    }
    // The one part treated differently from the runner levels, which hide it.
    show(controls->ObjectiveBG, true);
    // The wash-place is all in view: nothing to find on a map.
    if (controls->MiniMap) controls->MiniMap->object().setActive(false);
    if (engine::ui::Image* bar = controls->Objectivebar.get()) {
        bar->setFillAmount(0.f);
        const auto& marks = bar->object().transform().children();
        // The size test covers a bar with fewer than two marks. With five children, 0 and 1 are
        // hidden and 2 to 4 keep their state.
        for (std::size_t i = 0; i < marks.size() && i < 2; ++i) marks[i]->setActive(false);
    }
}

// The early return in starting() skips the place where the flag is normally cleared, so it is
// cleared here. Left true, it would still ask for the side activity after the reload.
void SideActivityManager::backToTheStory() {
    if (MenuManagerScript* menus = MenuManagerScript::instance.get()) {
        menus->PlaySideActivity = false;
    }
    SwitchScene();
}

// --- end ------------------------------------------------------------------------------------

void SideActivityManager::FinishSideActivity() {
    if (std::exchange(finishing_, true)) return;
    // Reported before the celebration and fade, so the task is counted even if the scene is left
    // during those seconds.
    SendEndingAnalytics();
    const bool runner = selection_ == MiniActivities::Run_BonusLevel ||
                        selection_ == MiniActivities::Hurdle_BonusLevel;
    if (!runner) celebrate();
    startSequence(ending());
}

void SideActivityManager::celebrate() {
    playSound(hub_names::Neigh);
    playSound(hub_names::Pop);
    if (MenuManagerScript* menus = MenuManagerScript::instance.get();
        menus && menus->LevelCompletedVFX) {
        GameManagerScript* hub = GameManagerScript::instance.get();
        // The effect appears at the player if there is one, otherwise at the activity's content,
        // and at the world origin when neither exists.
        engine::SceneObject* at =
            hub && hub->currentPlayer ? hub->currentPlayer.get() : content_.get();
        const engine::Vec3 position = at ? at->transform().position() : engine::Vec3(0.f);
        object().scene().instantiate(menus->LevelCompletedVFX, position,
                                     engine::identityRotation());
    }
    if (GameManagerScript* hub = GameManagerScript::instance.get()) hub->InstantiateLevelVFX();
}

// With 4 seconds of celebration and 1 of fade, the reload is asked for about 5 seconds after the
// finish. If something else claimed the hand-over meanwhile, SwitchScene does nothing.
engine::Sequence SideActivityManager::ending() {
    co_await engine::wait(kCelebrationSeconds);
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeInScreen();
    co_await engine::wait(kFadeSeconds);
    SwitchScene();
}

void SideActivityManager::SendEndingAnalytics() {
    // Once per run, however many ways reach the end (the run level's payout and its chest box).
    if (std::exchange(reported_, true)) return;
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->SideActivityEnded(std::string(miniActivityName(selection_)));
    }
    if (const auto task = taskOf(selection_)) {
        // A stored count of 2 becomes 3. Activities without a task skip this but still raise the
        // end event below.
        GameConstants::updateTaskConstant(*task, GameConstants::getTaskConstant(*task) + 1);
    }
    // Raised last, so listeners that read the task count already see this run in it.
    activityEnded.raise(selection_);
}

bool SideActivityManager::claimHandOver() {
    // The first call gets the old false, turned into true; every later call gets false.
    return !std::exchange(handedOver_, true);
}

void SideActivityManager::SwitchScene() {
    if (!claimHandOver()) return;
    // Loading the scene that is already active restarts it, so the same scene serves both modes.
    const std::string scene = engine().scenes().activeSceneName();
    loadBehindLoadingScreen(engine(), scene);
}

}  // namespace starmane
