/*
 * Gives gauge acts their kick handling on top of the HUD's widgets. takeHudWidgets comes first,
 * since the other methods work on the handles it fills and skip those that are empty. A kick's
 * gain goes through AddBar, which raises hunger, lowers stamina and starts RecoverBar; that
 * sequence fills the win bar step by step and offers the next kick while the bar is short of full.
 */
#include "game/activities/gauge/KickActivity.h"

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/gauge/GaugeNames.h"
#include "game/activities/gauge/Speedometer.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/HUDScript.h"

#include <algorithm>

namespace starmane {
namespace {

constexpr float kStaminaPerKick = 20.f;
constexpr double kRecoveryStep = 0.02;

}  // namespace

void KickActivity::takeHudWidgets() {
    ActivityContext* context = ActivityContext::of(*this);
    HUDScript* hud = context ? context->hud() : nullptr;
    // Without a HUD the handles keep what they held before.
    if (!hud) return;
    kickbutton = hud->speedometerButton;
    kickButton = kickbutton ? engine::handleTo(*kickbutton->getComponent<engine::ui::Button>())
                            : engine::Handle<engine::ui::Button>();
    if (hud->speedometer) {
        if (auto* gauge = hud->speedometer->getComponent<Speedometer>())
            speedometer = engine::handleTo(*gauge);
    }
    winBarFillImage = hud->Objectivebar;
    winBarBgImage = hud->ObjectiveBG;
    StaminaBarImage = hud->StaminaBar;
    if (StaminaBarImage) {
        if (engine::SceneObject* track = StaminaBarImage->object().parentObject())
            StaminaBarBG = track->handle();
    }
}

void KickActivity::emptyWinBar() {
    if (winBarFillImage) winBarFillImage->setFillAmount(0.f);
}

void KickActivity::listenToKickButton(std::function<void()> onKick) {
    // With no button taken from the HUD, nothing is subscribed and onKick is dropped.
    if (!kickButton) return;
    kickListener_ = kickButton->onClick.subscribe(std::move(onKick));
}

void KickActivity::showKickPieces(bool shown) {
    if (kickbutton) kickbutton->setActive(shown);
    if (speedometer) speedometer->object().setActive(shown);
    if (winBarBgImage) winBarBgImage->setActive(shown);
}

void KickActivity::labelKickButton(const std::string& text) {
    if (!kickbutton) return;
    if (auto* label = kickbutton->getComponentInChildren<engine::ui::Text>(true))
        label->text = text;
}

bool KickActivity::winBarFull() const {
    // A missing bar counts as not full.
    return winBarFillImage && winBarFillImage->fillAmount() >= 1.f;
}

void KickActivity::AddBar(float a) {
    ActivityContext* context = ActivityContext::of(*this);
    if (context) context->takeHealthBit();
    // hunger keeps the running total, apart from what the bar shows, so a kick that lands while
    // the bar is still filling loses nothing. With a maxHunger of 100, a hunger of 30 and a gain
    // of 50 move the target to 0.8.
    hunger += a;
    // Stopping the older recovery also keeps it from offering the next kick before the new one has
    // finished.
    stopSequence(recovery_);
    recovery_ = startSequence(RecoverBar(winBarFillImage, hunger, maxHunger));
    // Stamina is only shown: it stops at empty and play goes on.
    currentStamina = std::max(0.f, currentStamina - kStaminaPerKick);
    if (ActivityManager* manager = ActivityManager::instance.get())
        manager->StaminaDrain(currentStamina, maxStamina);
    if (context) context->playSound(gauge_names::BarFill);
}

engine::Sequence KickActivity::RecoverBar(engine::Handle<engine::ui::Image> bar, float currentbar,
                                          float max) {
    // The fill is clamped at 1: a target at or past full ends at full and the win check takes
    // it from there.
    const float target = fillFraction(currentbar, max);
    while (bar && bar->fillAmount() < target) {
        const float fill = std::min(target, bar->fillAmount() + engine().time().delta());
        if (ActivityContext* context = ActivityContext::of(*this)) {
            // The loop reads the fill back from the bar, so it relies on reportProgress raising
            // this same bar to reach the target.
            context->reportProgress(fill);
        } else {
            bar->setFillAmount(fill);
        }
        co_await engine::wait(kRecoveryStep);
    }
    // A full bar offers no further kick. When the target is not above the present fill, the loop
    // is skipped and the kick is offered again at once.
    if (bar && bar->fillAmount() < 1.f) offerNextKick();
}

void KickActivity::offerNextKick() {
    if (kickbutton) kickbutton->setActive(true);
    if (speedometer) speedometer->callstart();
}

}  // namespace starmane
