/*
 * Plays the opening cut scene through to its exit to the main menu. The timeline adds up its own
 * clock and, at each mark, switches the shifter off and on again; each such activation moves the
 * shifter's counter one step further. The skip button is a shorter way to the same exit, and a
 * flag lets only the first arrival there do the work.
 */
#include "game/menus/SceneShifter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"

namespace starmane {

void SceneShifter::created() {
    if (SkipButton) {
        // Hidden at first, because only the second activation knows from the stored flag whether
        // the player may skip.
        SkipButton->object().setActive(false);
        SkipButton->onClick.subscribe(handleTo(*this), [this] { SkipButtonClicked(); });
    }
}

void SceneShifter::activated() {
    switch (Counter) {
        case 0:
            if (AdController* ads = AdController::instance.get()) {
                if (auto* analytics = OrvoAnalysisManager::Instance()) {
                    analytics->Activated_Menu = UnicornMenus::Starting_Cutscene;
                }
                ads->ShowAdaptiveBannerAd();
            }
            break;
        case 1:
            // The very first viewing cannot be skipped.
            if (GameConstants::read(keys::StartingCutscene) == 1 && SkipButton) {
                SkipButton->object().setActive(true);
            }
            break;
        case 2:
            ChangeScene();
            break;
        default:
            break;
    }
    ++Counter;
}

void SceneShifter::SkipButtonClicked() {
    if (SkipButton) SkipButton->interactable = false;
    if (TimeLine) TimeLine->setActive(false);
    // The button appears at the second activation, which leaves the counter at 2. Raising it to 3
    // here sends a further activation to the default case instead of the end step.
    ++Counter;
    startSequence(changeSceneSoon());
}

engine::Sequence SceneShifter::changeSceneSoon() {
    co_await engine::wait(skipDelay);
    ChangeScene();
}

void SceneShifter::ChangeScene() {
    // The timeline's end and a skip can both get here; the scene is left once.
    if (leaving_) return;
    leaving_ = true;
    if (AdController* ads = AdController::instance.get()) ads->HideAdaptiveBannerAd();
    // Records the first viewing, so that the next one finds 1 here and offers the skip button.
    if (GameConstants::read(keys::StartingCutscene) == 0) {
        GameConstants::updateConstant(keys::StartingCutscene.name, 1);
    }
    LoadingMenu* cover = createLoadingScreen(object().scene(), LoadingScreen, LoadingStart::Full);
    // The menus need the rewarded-ad router that the ad boot made; without it the game stays.
    if (!PluginCallBackManager::instance) {
        engine::log::error("the opening cut scene stays: no rewarded-ad router was made at boot");
        return;
    }
    loadCovered(engine(), cover, scenes::MainMenu);
}

void OpeningTimeline::started() {
    startSequence(play());
}

engine::Sequence OpeningTimeline::play() {
    // Marks are taken in list order, so they should ascend: with 0, 2 and 9 the shifter is
    // activated on the first checks that find the clock at or past each of them.
    for (const double mark : shifterMarks) {
        co_await engine::waitUntil([this, mark] { return elapsed_ >= mark; });
        if (!shifter) co_return;
        // Each mark is one activation of the shifter.
        shifter->setEnabled(false);
        shifter->setEnabled(true);
    }
}

void OpeningTimeline::frame() {
    elapsed_ += engine().time().delta();
}

}  // namespace starmane
