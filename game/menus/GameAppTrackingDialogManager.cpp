/*
 * Shows the launch prompt for tracking consent, stores the answer and moves on to the next scene.
 * created first hands a stored answer back to the ads service, then either shows the panel or goes
 * straight to shiftScene. Both buttons pass through takeAnswer, which accepts one answer, and end
 * in shiftScene, which starts the hand-over once. AppTrackingTransparencyExample reports the
 * consent held by the ads service when it is activated, which the yes button brings about by
 * switching its object on.
 */
#include "game/menus/GameAppTrackingDialogManager.h"

#include "engine/ads/MobileAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/AnalyticsSinks.h"
#include "game/menus/SceneChanges.h"
#include "game/state/GameConstants.h"

namespace starmane {
namespace {

using engine::ads::Consent;

constexpr std::string_view consentName(Consent consent) {
    switch (consent) {
        case Consent::Granted:
            return "Granted";
        case Consent::Denied:
            return "Denied";
        // Leaves the switch for the return below, which also covers a value outside the
        // enumeration.
        case Consent::Unknown:
            break;
    }
    return "Unknown";
}

engine::ads::MobileAdsService* adsService(const engine::Engine& engine) {
    return engine.service<engine::ads::MobileAdsService>();
}

void reportTracking(engine::Engine& engine, std::string_view event, std::string_view value) {
    analytics::sendEngineEvent(engine, event,
                               {{analytics::versionName(engine), std::string(value)}});
}

// A slow breathing scale, in real time so it runs whatever the game clock does.
void pulse(engine::ui::Button& button) {
    engine::tween::Tweens::install(button.engine())
        .scale(button.object(), engine::Vec3(1.08f), 0.7f)
        .ease(engine::tween::Ease::InOutSine)
        .loops(0, engine::tween::LoopType::PingPong)
        .realTime();
}

void stopPulse(engine::ui::Button& button) {
    engine::tween::Tweens::install(button.engine()).cancel(button.object());
    // Cancelling in mid-breath can leave the button at a size between 1 and 1.08, so the scale is
    // put back.
    button.transform().setLocalScale(engine::Vec3(1.f));
}

}  // namespace

void AppTrackingTransparencyExample::activated() {
    const auto* ads = adsService(engine());
    appTracking(consentName(ads ? ads->consent() : Consent::Unknown));
}

// The ads service itself is set up by the ad controller in the next launch scene.
void AppTrackingTransparencyExample::appTracking(std::string_view condition) {
    reportTracking(engine(), "AppTracking", condition);
}

void GameAppTrackingDialogManager::created() {
    // Comes before the choice of route, so a stored answer reaches the ads service even when no
    // panel is shown.
    restoreConsent();
    if (yesButton) yesButton->onClick.subscribe(handleTo(*this), [this] { yesButtonCLicked(); });
    if (noButton) noButton->onClick.subscribe(handleTo(*this), [this] { noButtonCLicked(); });
    if (showPrePrompt && shouldDisplayAppTrackingMenu()) {
        showPanel();
    } else {
        shiftScene();
    }
}

void GameAppTrackingDialogManager::showPanel() {
    if (appTrackingWidget) appTrackingWidget->setActive(true);
    for (auto* button : {yesButton.get(), noButton.get()}) {
        if (button) pulse(*button);
    }
}

void GameAppTrackingDialogManager::shiftScene() {
    if (appTrackingWidget) appTrackingWidget->setActive(false);
    // A repeated call ends here; without the guard, a second sequence would load another scene.
    if (shifting_) return;
    shifting_ = true;
    // Clears the flag on the route without a panel too, so the prompt stays away on later launches
    // until appTrackingDialogReset sets it again.
    appTrackingDialogShown();
    startSequence(handOver());
}

// Real time: a frozen game clock must not keep the player on the splash.
engine::Sequence GameAppTrackingDialogManager::handOver() {
    co_await engine::waitReal(static_cast<double>(loadingTime));
    loadNextBuildIndex(engine());
}

engine::Sequence GameAppTrackingDialogManager::shiftSceneAfter(double seconds) {
    co_await engine::waitReal(seconds);
    shiftScene();
}

void GameAppTrackingDialogManager::restoreConsent() {
    auto* ads = adsService(engine());
    // A consent the service already knows takes precedence over the stored one.
    if (!ads || ads->consent() != Consent::Unknown) return;
    // 1 and 2 are the values takeAnswer stores for granted and denied.
    switch (GameConstants::read(keys::TrackingConsent)) {
        case 1:
            ads->setConsent(Consent::Granted);
            break;
        case 2:
            ads->setConsent(Consent::Denied);
            break;
        default:
            break;  // never answered: nothing is assumed
    }
}

// Returns true for the first answer and false afterwards, which tells the button handlers to stop.
bool GameAppTrackingDialogManager::takeAnswer(Consent consent, std::string_view version) {
    if (answered_) return false;
    answered_ = true;
    for (auto* button : {yesButton.get(), noButton.get()}) {
        if (!button) continue;
        button->interactable = false;
        stopPulse(*button);
    }
    // Without an ads service the answer is still stored below, and restoreConsent can hand it over
    // at a later launch.
    if (auto* ads = adsService(engine())) ads->setConsent(consent);
    GameConstants::updateExtraConstant(keys::TrackingConsent.name,
                                       consent == Consent::Granted ? 1 : 2);
    engine::log::info("tracking pre-prompt answered: {}", consentName(consent));
    reportTracking(engine(), "CustomAppTracking", version);
    return true;
}

void GameAppTrackingDialogManager::yesButtonCLicked() {
    if (!takeAnswer(Consent::Granted, "yes")) return;
    // Follows takeAnswer, so the consent has been set by the time the object's activation reports
    // it.
    if (AppTrackingObject) AppTrackingObject->object().setActive(true);
    // This second comes on top of the wait in handOver: with a loadingTime of 2, the next scene
    // loads about 3 seconds after the tap.
    startSequence(shiftSceneAfter(1.0));
}

void GameAppTrackingDialogManager::noButtonCLicked() {
    if (!takeAnswer(Consent::Denied, "no")) return;
    shiftScene();
}

bool GameAppTrackingDialogManager::shouldDisplayAppTrackingMenu() {
    return GameConstants::read(keys::AppTrackDialog) == 1;
}

void GameAppTrackingDialogManager::appTrackingDialogReset() {
    GameConstants::updateExtraConstant(keys::AppTrackDialog.name, 1);
}

void GameAppTrackingDialogManager::appTrackingDialogShown() {
    GameConstants::updateExtraConstant(keys::AppTrackDialog.name, 0);
}

}  // namespace starmane
