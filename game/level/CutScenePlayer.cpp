/*
 * Runs a cut scene from activation to hand-over and leaves the content, its length and what
 * follows to the subclass. One sequence hides the act, creates the content and waits for the
 * deadline or for the scene to be overtaken; a skip stops that sequence and starts the closing one
 * itself. Both normal endings pass through the same fade, and the closing flag, set at its start,
 * keeps a second one from beginning.
 */
#include "game/level/CutScenePlayer.h"

#include "engine/core/Engine.h"
#include "engine/ui/Selectable.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/level/ActScene.h"
#include "game/level/CutScenesManager.h"

namespace starmane {

void CutScenePlayer::created() {
    if (engine::ui::Button* skip = SkipButton.get()) {
        skip->onClick.subscribe(handleTo(*this), [this] { SkipScene(); });
    }
}

void CutScenePlayer::activated() {
    if (OrvoAnalysisManager* analytics = OrvoAnalysisManager::Instance()) {
        analytics->Activated_Menu = UnicornMenus::Level_Cutscene;
    }
    // Kept so that a skip can stop the wait for the deadline.
    run_ = startSequence(run());
}

engine::Sequence CutScenePlayer::run() {
    if (SideButtons && showsSideButtons()) SideButtons->setActive(true);
    showActWorld(false);
    showActControls(false);
    showActHud(false);
    if (const engine::Template made = content()) {
        holder_ = object().scene().instantiate(made).handle();
    }
    // Called as soon as the content has been created, before its running time is counted.
    startedRunning();
    const double end = engine().time().time() + runSeconds();
    co_await engine::waitUntil(
        [this, end] { return engine().time().time() >= end || overtaken(); });
    // A skip that came first has its own way out.
    if (saftylock || closing_) co_return;
    if (overtaken()) {
        closing_ = true;
        hideButtons();
        leave();
        co_return;
    }
    co_await close(true);
}

void CutScenePlayer::SkipScene() {
    // Pressed while the cut scene already fades out, the skip changes nothing.
    if (closing_ || !activeAndEnabled()) return;
    saftylock = true;
    stopSequence(run_);
    startSequence(close(false));
}

engine::Sequence CutScenePlayer::close(bool naturalEnd) {
    closing_ = true;
    hideButtons();
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeInScreen();
    // With the manager's default fade of 0.5 s, the screen has been black for about half a second
    // when the hand-over swaps what lies behind it.
    co_await engine::wait(1.0);
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeOutScreen();
    handOver(naturalEnd);
}

void CutScenePlayer::hideButtons() {
    if (SideButtons) SideButtons->setActive(false);
    if (SkipButton) SkipButton->object().setActive(false);
}

void CutScenePlayer::showSkipButton() {
    if (SkipButton && !closing_) SkipButton->object().setActive(true);
}

void CutScenePlayer::destroyHolder() {
    if (engine::SceneObject* made = holder_.get()) object().scene().destroy(*made);
    holder_.reset();
}

}  // namespace starmane
