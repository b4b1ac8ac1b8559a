/*
 * Sets up the pause screen and carries out its three ways off. Creation claims the single slot,
 * records the screen, brings up the banners and wires the buttons. Resume hands control back to
 * the hub, whereas restart and home both pass through startLeaving(), which lets the first press
 * through and latches leaving_ against the rest. Each way off puts the time scale back to 1.
 */
#include "game/level/PauseScreen.h"

#include "engine/core/Engine.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdController.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/analytics/UnicornDeepAnalysisManager.h"
#include "game/level/ActProgress.h"
#include "game/level/GameManagerScript.h"
#include "game/level/ScreenRoutes.h"
#include "game/menus/MenuManagerScript.h"
#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"

namespace starmane {

void PauseScreen::created() {
    // One pause screen at a time: a second one goes at once.
    if (!instance.keepFirst(*this)) return;
    if (auto* menus = MenuManagerScript::instance.get()) {
        menus->recordScreen(UnicornMenus::Pause_Menu);
    }
    // The flag is static and outlives the screen, so a value left by an earlier restart is cleared
    // here.
    FromRestart = false;
    GameConstants::oneLevelPlayed = true;
    if (auto* analytics = OrvoAnalysisManager::Instance()) {
        analytics->Activated_Menu = UnicornMenus::Pause_Menu;
    }
    screens::showBanner(false);
    screens::showBanner(true);
    if (AdController* ads = AdController::instance.get()) {
        AdConstants::currentState = AdConstants::States::OnPause;
        ads->ChangeState();
    }
    // An unset button is skipped; the member pointer lets one helper serve all three actions.
    const auto wire = [this](const engine::Handle<engine::ui::Button>& button,
                             void (PauseScreen::*action)()) {
        if (button) {
            button->onClick.subscribe(handleTo(*this), [this, action] { (this->*action)(); });
        }
    };
    wire(ResumeButton, &PauseScreen::UnPauseGame);
    wire(RestartButton, &PauseScreen::startnextactivity);
    wire(HomeButton, &PauseScreen::backtomainmenu);
}

void PauseScreen::destroyed() {
    instance.release(*this);
}

void PauseScreen::UnPauseGame() {
    // Keeps the act from resuming during the wait before a restart, when this screen is still up.
    if (leaving_) return;
    screens::hideBanner(true);
    screens::feedback(engine());
    engine().time().setTimeScale(1.f);
    // The hub closes this screen as the act goes on.
    if (GameManagerScript* hub = GameManagerScript::instance.get(); hub && hub->paused()) {
        hub->GameUnPause();
    } else {
        // With no paused hub to close the screen, it has to remove itself.
        object().scene().destroy(object());
    }
}

bool PauseScreen::startLeaving() {
    if (leaving_) return false;
    leaving_ = true;
    leftOnPause();
    engine().time().setTimeScale(1.f);
    screens::feedback(engine());
    return true;
}

void PauseScreen::leftOnPause() const {
    const int level =
        analyticsLevelNumber(GameConstants::read(keys::Episode), GameConstants::getCurrentAct());
    if (auto* analytics = OrvoAnalysisManager::Instance()) analytics->LeftOnPauseAnalysis(level);
    if (auto* deep = UnicornDeepAnalysisManager::Instance()) deep->isFirstTimeFlow = false;
}

void PauseScreen::startnextactivity() {
    if (!startLeaving()) return;
    FromRestart = true;
    screens::hideBanner(true);
    // The screen is passed as a parameter, not captured: the lambda is a temporary that is gone
    // after this statement, so a capture read after the wait would dangle, while the parameter
    // lives in the coroutine's own frame.
    startSequence([](PauseScreen& self) -> engine::Sequence {
        co_await engine::waitReal(0.3);
        screens::hideBanner(false);
        screens::leaveFor(self.engine(), scenes::GamePlay);
    }(*this));
}

void PauseScreen::backtomainmenu() {
    if (!startLeaving()) return;
    screens::hideBanners();
    screens::stopBackgroundSound("surf");
    GameConstants::updateTutorial(1);
    screens::leaveFor(engine(), scenes::MainMenu);
}

}  // namespace starmane
