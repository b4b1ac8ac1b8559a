/*
 * Runs the act as one pass through phase_: Waiting, Approaching, Charging, Casting. The unicorn's
 * entry into the trigger leads to arrive(), which prepares the scene and starts approach(); that
 * leads through InAct() to CasteSpell(), which opens the gauge and the button. Then frame() calls
 * charge() as long as taps hold the needle up, and a full objective bar starts RecoverBar(), the
 * cast and the win. The unicorn and the HUD's pieces are held as handles and tested before use.
 */
#include "game/activities/charge_magic/Act3.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/gauge/Speedometer.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/CutScenesManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"
#include "game/unicorn/Stats.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace starmane {
namespace {

constexpr double kApproachStep = 0.02;
constexpr double kSettleBeforeCharge = 0.5;
// The objective bar aims past full, so the approach reaches full in a finite time.
constexpr float kFillAim = 1.1f;
// The stamina bar aims below empty, so it empties; it stops there.
constexpr float kStaminaAim = -0.1f;
constexpr int kPercentPerHealthBit = 25;
constexpr int kHealthBitsPerCharge = 4;
constexpr int kChargeTutorialStage = 4;

using engine::setActive;

void setText(engine::SceneObject* owner, const std::string& text) {
    if (text.empty() || !owner) return;
    if (auto* label = owner->getComponentInChildren<engine::ui::Text>(true)) label->text = text;
}

// Null for a unicorn that is gone as well as for one without Stats, so callers need a single test.
Stats* statsOf(const engine::Handle<engine::SceneObject>& unicorn) {
    return unicorn ? unicorn->getComponent<Stats>() : nullptr;
}

}  // namespace

void Act3::created() {
    if (engine::SceneObject* door = object().scene().find("WaterBlock")) {
        WaterDoor = door->handle();
        door->setActive(false);
    }
    // Must come before the reset below, since it is what sets fillbar.
    takeHudWidgets();
    // An image starts full; a bar left so would cast the spell with no tap at all.
    if (fillbar) fillbar->setFillAmount(0.f);
}

void Act3::takeHudWidgets() {
    HUDScript* hud = actHud(*this);
    if (!hud) return;
    if (hud->Speedometertxt) hud->Speedometertxt->text = "0%";
    if (hud->speedometer) {
        if (auto* gauge = hud->speedometer->getComponent<Speedometer>())
            speedometer = engine::handleTo(*gauge);
    }
    // Two fields differ only in case: kickbutton is the scene object that gets shown and hidden,
    // kickButton is its Button component, whose clicks are listened to.
    kickbutton = hud->speedometerButton;
    if (kickbutton) {
        if (auto* button = kickbutton->getComponent<engine::ui::Button>())
            kickButton = engine::handleTo(*button);
    }
    bgbar = hud->ObjectiveBG;
    fillbar = hud->Objectivebar;
}

void Act3::triggerEnter(engine::SceneObject& other) {
    if (phase_ != Phase::Waiting || !other.compareTag("Player")) return;
    arrive(other);
}

void Act3::arrive(engine::SceneObject& unicorn) {
    // Set before anything else, so another contact during the approach is turned away in
    // triggerEnter().
    phase_ = Phase::Approaching;
    ActivityContext* context = ActivityContext::of(*this);
    if (context) context->lockPause(true);
    // The marker goes, and with it the HUD's waypoint and map mark that led here.
    if (vfx) object().scene().destroy(*vfx);
    setActive(bgbar, true);
    if (HUDScript* hud = context ? context->hud() : nullptr; hud && hud->StaminaBar) {
        StaminaBarImage = hud->StaminaBar;
        StaminaBarImage->setFillAmount(1.f);
        // The bar's parent is its background; it is kept so that CasteSpell() can show the two
        // together.
        if (engine::SceneObject* track = StaminaBarImage->object().parentObject())
            StaminaBarBG = track->handle();
    }
    player = unicorn.handle();
    if (Stats* stats = statsOf(player)) stats->stopNavigatePath();
    giveTheUnicornItsAura();
    if (context) context->stopPlayerControls();
    startSequence(approach());
    if (CutScenesManager* cameras = CutScenesManager::instance.get())
        cameras->SetUpCameraDirect(cutCamPosition.get());
    for (auto* volume : object().getComponents<engine::Collider>()) {
        // Solid volumes stay on; only the trigger has done its work.
        if (volume->isTrigger()) volume->setEnabled(false);
    }
    hideWalkingAids();
    if (context) context->begin();
}

// The act holds the unicorn still: the map and the walking hints have nothing to say.
void Act3::hideWalkingAids() {
    HUDScript* hud = actHud(*this);
    if (!hud) return;
    if (hud->MiniMap) hud->MiniMap->object().setActive(false);
    setActive(hud->MiniMaptut, false);
    setActive(hud->MoveTut, false);
    setActive(hud->joysticktut, false);
}

// The unicorn's own magic shows while it charges; one without any gets the act's aura on its
// horn.
void Act3::giveTheUnicornItsAura() {
    Stats* stats = statsOf(player);
    // Magic that is already there is kept, which also means a second call makes no second aura.
    if (!stats || stats->Magic || !chargeAura) return;
    engine::SceneObject& at = stats->magicSpot ? *stats->magicSpot : *player;
    engine::SceneObject& aura = object().scene().instantiate(chargeAura, &at);
    // Hidden at first, because the charge has not begun.
    aura.setActive(false);
    stats->Magic = aura.handle();
}

engine::Sequence Act3::approach() {
    engine::Sequence glide = glideOntoSpot(engine(), player, standingPostion, kApproachStep);
    // InAct() waits for the glide itself to end, not for a fixed time.
    co_await glide;
    InAct();
}

void Act3::InAct() {
    playAnimation(StopAnimationName);
    startSequence(engine::after(kSettleBeforeCharge, [this] { CasteSpell(); }));
}

void Act3::CasteSpell() {
    // This method is public, so the guard matters: a call before the arrival or a second call
    // would otherwise reset the bar and the gauge in the wrong phase.
    if (phase_ != Phase::Approaching) return;
    setActive(StaminaBarBG, true);
    if (StaminaBarImage) StaminaBarImage->setFillAmount(1.f);
    setActive(bgbar, true);
    if (fillbar) fillbar->setFillAmount(0.f);
    if (speedometer) {
        Speedometer& gauge = *speedometer;
        // The needle starts at rest: a needle left up would charge with no tap.
        gauge.speed = 0.f;
        // 180 lies above ChargingAngle (150), so frame() takes the needle as down until taps bring
        // the angle below it.
        gauge.currentAngle = 180.f;
        gauge.object().setActive(true);
        // The kick bands of the swing mode mean nothing here.
        if (gauge.transform().childCount() > 0)
            gauge.transform().child(0).object().setActive(false);
        gauge.mode = Speedometer::TapMode;
        gauge.backpuchtime = chargespeed;
    }
    setActive(kickbutton, true);
    if (kickButton) {
        // The listener copies the gauge's handle instead of capturing the act, so a tap after the
        // gauge is gone does nothing.
        const auto gauge = speedometer;
        tapListener_ = kickButton->onClick.subscribe([gauge] {
            if (Speedometer* meter = gauge.get()) meter->tap();
        });
    }
    showChargeTexts();
    // Changed only once the gauge is at rest, so frame() can't charge from an old needle angle.
    phase_ = Phase::Charging;
    // A player at tutorial stage 3 or lower is moved on to 4 here. The hint isn't kept to them:
    // frame() shows it whenever the needle is down.
    if (GameConstants::getTutorial() <= kChargeTutorialStage - 1) {
        GameConstants::updateTutorial(kChargeTutorialStage);
        showKickHint(true);
    }
}

void Act3::showChargeTexts() {
    HUDScript* hud = actHud(*this);
    if (hud && hud->Kicktut) setText(hud->Kicktut.get(), tapHint);
    setText(kickbutton.get(), tapLabel);
}

void Act3::frame() {
    if (phase_ != Phase::Charging || !speedometer) return;
    // The angle falls as the needle rises, and exactly 150 still counts as down. The objective and
    // stamina bars then keep their values, so a pause in tapping loses no progress.
    if (speedometer->currentAngle >= ChargingAngle) {
        showKickHint(true);
        showMagic(false);
        return;
    }
    charge(engine().time().delta());
}

void Act3::charge(float dt) {
    showKickHint(false);
    showMagic(true);
    if (fillbar) {
        // The bar closes a share of its gap to 1.1, so it slows as it fills. At the default speed
        // a frame of 0.1 seconds has a share of 0.035: an empty bar gains 0.0385, one at 0.9 gains
        // 0.007, and steady charging takes about 7 seconds. The clamp keeps a very long frame from
        // passing the aim.
        const float share = std::clamp(fillspeed * dt, 0.f, 1.f);
        fillbar->setFillAmount(std::lerp(fillbar->fillAmount(), kFillAim, share));
        // Cut off, not rounded, so 0.249 gives 24 and the first quarter isn't paid early.
        const int percent = static_cast<int>(std::trunc(fillbar->fillAmount() * 100.f));
        if (HUDScript* hud = actHud(*this); hud && hud->Speedometertxt)
            hud->Speedometertxt->text = std::to_string(percent) + "%";
        // Paid before the test for a full bar, so the fourth bit, due at 100, is taken in the same
        // frame that starts the cast.
        payHealthBits(percent);
        if (fillbar->fillAmount() >= 1.f) {
            // Leaving Charging stops frame() from calling charge() again, which would start a
            // second cast.
            phase_ = Phase::Casting;
            startSequence(RecoverBar());
        }
    }
    currentTime += dt;
    // currentTime starts equal to aniRepeatTime by default, so the move plays on the first
    // charging frame and then after every 2 seconds of charging; time with the needle down doesn't
    // count.
    if (currentTime >= aniRepeatTime) {
        currentTime = 0.f;
        playAnimation(chargeAnimation);
    }
    drainStamina(dt);
}

// One health bit at each quarter of the bar, four in all, even when one long frame crosses
// two quarters.
void Act3::payHealthBits(int percent) {
    // mul is the next quarter due, starting at 1. A jump from 20 to 55 percent pays for 25 and 50
    // and leaves mul at 3, waiting for 75; once it reaches 5 nothing more is paid.
    while (mul <= kHealthBitsPerCharge && percent >= mul * kPercentPerHealthBit) {
        if (ActivityContext* context = ActivityContext::of(*this)) context->takeHealthBit();
        ++mul;
    }
}

// Stamina is only shown: it empties and stays empty, and play goes on.
void Act3::drainStamina(float dt) {
    if (!StaminaBarImage) return;
    const float share = std::clamp(StaminaDrainSpeed * dt, 0.f, 1.f);
    // At the default rate emptying takes about 24 seconds of charging, so the spell is normally
    // cast with the bar still nearly half full.
    const float drained = std::lerp(StaminaBarImage->fillAmount(), kStaminaAim, share);
    StaminaBarImage->setFillAmount(std::max(0.f, drained));
}

// The charge controls go at once, the start move plays after 1 second, the water and the win come
// at 3 and the celebration at 5. The win is recorded before the last wait, so it stands even if
// the sequence is stopped there.
engine::Sequence Act3::RecoverBar() {
    hideChargePieces();
    co_await engine::wait(1.0);
    playAnimation(StartAnimationName);
    co_await engine::wait(2.0);
    setActive(MagicWater, true);
    m_MyEvent.raise();
    ActivityContext* found = ActivityContext::of(*this);
    // A handle, because the act is used again after the next wait and may be gone by then.
    const auto context = found ? engine::handleTo(*found) : engine::Handle<ActivityContext>();
    if (context) context->recordWin();
    // A name of one character or none counts as no sound.
    if (context && sound.size() > 1) context->playSound(engine::SoundName(sound));
    playAnimation(StopAnimationName);
    co_await engine::wait(2.0);
    // The magic was left on by the last charging frame and shows through the whole cast until
    // here.
    showMagic(false);
    if (context) context->celebrate(ActStatement);
}

void Act3::playAnimation(const std::string& state) {
    // An empty name means that step has no move of its own; the act goes on without it.
    if (state.empty()) return;
    if (ActivityContext* context = ActivityContext::of(*this)) {
        context->playAnimation(engine::StateName(state));
    }
}

void Act3::hideChargePieces() {
    // Taps after the cast push nothing.
    tapListener_.reset();
    if (speedometer) speedometer->object().setActive(false);
    setActive(kickbutton, false);
    setActive(bgbar, false);
    showKickHint(false);
}

// Called on every charging frame, and on every frame with the needle down, so StartMagic() and
// StopMagic() must both bear being repeated in the same state.
void Act3::showMagic(bool shown) {
    Stats* stats = statsOf(player);
    if (!stats) return;
    if (shown) {
        stats->StartMagic();
    } else {
        stats->StopMagic();
    }
}

void Act3::showKickHint(bool shown) {
    if (HUDScript* hud = actHud(*this)) setActive(hud->Kicktut, shown);
}

}  // namespace starmane
