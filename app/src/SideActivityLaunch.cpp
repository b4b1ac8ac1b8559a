/*
 * Starts a chosen side activity from the main menu and, separately, records which activities ran.
 * The launcher is an engine system from construction to destruction and polls each frame until the
 * menu is ready. The recorder only listens to the manager's start and end events.
 */
#include "app/src/SideActivityLaunch.h"

#include "game/menus/MenuManagerScript.h"
#include "game/menus/SceneChanges.h"
#include "game/stable/SideActivityManager.h"

namespace starmane::app {

SideActivityLaunch::SideActivityLaunch(engine::Engine& engine, MiniActivities choice)
    : engine_(engine), choice_(choice) {
    engine_.addSystem(*this);
}

SideActivityLaunch::~SideActivityLaunch() {
    engine_.removeSystem(*this);
}

void SideActivityLaunch::beginFrame() {
    // launched_ makes this happen once, so a later return to the menu stays there.
    if (launched_ || engine_.scenes().activeSceneName() != scenes::MainMenu) return;
    MenuManagerScript* menus = MenuManagerScript::instance.get();
    // With no menu manager yet, the next frame tries again.
    if (!menus) return;
    launched_ = true;
    menus->SelectedMiniActivity = choice_;
    menus->PlaySideActivity = true;
    menus->ShowSideactivityMenu = false;
    loadBehindLoadingScreen(engine_, scenes::GamePlay);
}

SideActivityRecorder::SideActivityRecorder()
    : started_(SideActivityManager::activityStarted.subscribe([this](MiniActivities activity) {
          runs_.push_back({std::string(miniActivityName(activity)), false});
      })),
      ended_(SideActivityManager::activityEnded.subscribe([this](MiniActivities activity) {
          // An end marks only the latest run, and only if the names match.
          if (!runs_.empty() && runs_.back().activity == miniActivityName(activity)) {
              runs_.back().ended = true;
          }
      })) {}

}  // namespace starmane::app
