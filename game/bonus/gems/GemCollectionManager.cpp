/*
 * Runs the level's clock and its ending. The countdown sequence takes one unit off Time after each
 * wait and redraws the number and bar; once Time is below zero, timeUp() leads to the celebration,
 * which ends by showing the menu. ResetBonusTime() starts the clock again, but the first ending
 * has spent ShowIncreaseTimeDialogueMenu, so the next one goes through EndLevel(). counting_ holds
 * from startCountdown() until timeUp() or EndLevel().
 */
#include "game/bonus/gems/GemCollectionManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/bonus/gems/BonusLevelEndMenuListener.h"
#include "game/bonus/gems/CountdownPulse.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/level/HubNames.h"
#include "game/stable/SideActivityManager.h"
#include "game/state/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace starmane {
namespace {

constexpr double kCelebrationSeconds = 4.0;
// The number at which the timer starts to beat, and the one at which it would calm down.
constexpr float kPulseFrom = 15.f;
constexpr float kPulseUntil = 30.f;
// From this many units left, every unit that goes is felt.
constexpr float kFeltFrom = 10.f;

void impact(const engine::Component& from, engine::Impact strength) {
    if (auto* haptics = engine::Haptics::of(from.engine())) haptics->impact(strength);
}

// The HUD's controls and the unicorn's input together: the unicorn stands still while the
// controls are away, so no gem is taken after the time is up.
void controlsInHand(bool inHand) {
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (!hub) return;
    if (inHand) {
        hub->StartPlayerControls();
    } else {
        hub->StopPlayerControls();
    }
}

// Null both when the text is gone and when it carries no pulse, so callers need a single test.
CountdownPulse* pulseOf(const engine::Handle<engine::ui::Text>& timer) {
    engine::ui::Text* text = timer.get();
    return text ? text->object().getComponent<CountdownPulse>() : nullptr;
}

}  // namespace

// With 20 of 25 units left the fill is 1 - 0.8 = 0.2. The clamp holds the bar at 1 for a negative
// time and at 0 when a reset gives more than the total. The negated test also catches a total that
// is not a number.
float GemCollectionManager::barFill(float time, float total) {
    if (!(total > 0.f)) return 1.f;
    return std::clamp(1.f - time / total, 0.f, 1.f);
}

// Rounds down, so 3.7 shows as 3, and a time below zero shows as 0.
int GemCollectionManager::shownNumber(float time) {
    return static_cast<int>(std::floor(std::max(time, 0.f)));
}

void GemCollectionManager::created() {
    Instance.replace(*this);
}

void GemCollectionManager::destroyed() {
    Instance.release(*this);
}

void GemCollectionManager::started() {
    if (GameManagerScript* hub = GameManagerScript::instance.get()) {
        if (HUDScript* controls = hub->HUD.get(); controls && controls->RightPause) {
            controls->RightPause->setActive(false);
        }
    } else if (SideActivityManager::Instance) {
        TotalGemsCollected = 0;
    }
    ShowIncreaseTimeDialogueMenu = true;
    if (CountdownPulse* pulse = pulseOf(CountDownTimer)) pulse->stop();
    if (!(Time > 0.f)) {
        // The level's content gives it no time: it is over at once, without an offer.
        engine::log::error("the gem bonus level starts with no time ({})", Time);
    }
    // Taken before showTime(), which scales the bar to it. A total of zero or less also tells
    // timeUp() to make no offer.
    TotalTime = Time;
    showTime();
    startCountdown();
}

void GemCollectionManager::showTime() {
    if (engine::ui::Text* timer = CountDownTimer.get()) {
        timer->text = std::to_string(shownNumber(Time));
    }
    if (engine::ui::Image* bar = CountDownBarFiller.get()) {
        bar->setFillAmount(barFill(Time, TotalTime));
    }
}

void GemCollectionManager::startCountdown() {
    // One countdown at a time: a new one replaces any still running.
    stopSequence(countdown_);
    counting_ = true;
    countdown_ = startSequence(countdown());
}

engine::Sequence GemCollectionManager::countdown() {
    // Zero counts as a unit too: from 25 the loop shows 25 down to 0, which is 26 waits, or 52
    // seconds at 2 seconds each. Time is -1 when it leaves.
    while (Time >= 0.f) {
        if (CountdownPulse* pulse = pulseOf(CountDownTimer)) {
            // The exact comparison relies on Time falling in whole steps: from 25 it meets 15 on
            // the eleventh pass, while a start of 25.5 would step over it.
            if (Time == kPulseFrom) pulse->play();
            if (Time == kPulseUntil) pulse->stop();
        }
        showTime();
        co_await engine::wait(CountDownSpeed);
        Time -= 1.f;
        // Tested after the step, so a countdown from 25 is felt at the eleven values 10 to 0 and
        // not at the last step to -1.
        if (Time >= 0.f && Time <= kFeltFrom) impact(*this, engine::Impact::Heavy);
    }
    timeUp();
}

void GemCollectionManager::timeUp() {
    counting_ = false;
    engine::log::info("gem bonus level: time up with {} gems", TotalGemsCollected);
    // The exchange spends the offer at the first ending, whether or not the player takes it.
    const bool offer = std::exchange(ShowIncreaseTimeDialogueMenu, false) && TotalTime > 0.f;
    if (offer) {
        TemporaryEndLevel();
    } else {
        EndLevel();
    }
}

void GemCollectionManager::TemporaryEndLevel() {
    // A celebration still running is replaced, so two of them cannot both show the menu.
    stopSequence(celebration_);
    celebration_ = startSequence(celebration());
}

engine::Sequence GemCollectionManager::celebration() {
    controlsInHand(false);
    faceTheCamera();
    impact(*this, engine::Impact::Medium);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(hub_names::Neigh);
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (engine::SceneObject* unicorn = hub ? hub->currentPlayer.get() : nullptr) {
        if (auto* animator = unicorn->getComponentInChildren<engine::Animator>()) {
            animator->play(hub_names::Celebrate);
        }
    }
    if (hub) hub->InstantiateLevelVFX();
    co_await engine::wait(kCelebrationSeconds);
    if (BonusLevelEndMenuListener* menu = BonusLevelEndMenuListener::Instance.get()) {
        menu->ShowMenu();
    }
    // Looked up again, because the pointer taken before the wait may no longer be valid four
    // seconds later.
    hub = GameManagerScript::instance.get();
    if (engine::SceneObject* confetti = hub ? hub->LevelCompletedVFXHolder.get() : nullptr) {
        object().scene().destroy(*confetti);
    }
}

void GemCollectionManager::faceTheCamera() {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    engine::SceneObject* unicorn = hub ? hub->currentPlayer.get() : nullptr;
    const engine::SceneObject* camera = hub ? hub->cam.get() : nullptr;
    if (!unicorn || !camera) return;
    engine::Vec3 toward = camera->transform().position();
    // Brought to the unicorn's own height, so that it turns without tilting up or down.
    toward.y = unicorn->transform().position().y;
    // With the camera straight overhead no flat direction is left to look along, and the unicorn
    // keeps its facing.
    if (glm::length(toward - unicorn->transform().position()) > 1e-3f) {
        unicorn->transform().lookAt(toward);
    }
}

void GemCollectionManager::ResetBonusTime() {
    // TotalTime stays as it was, so the bar is still scaled to the first countdown: a reset of 25
    // after a start of 50 begins half full.
    Time = ResetTime;
    controlsInHand(true);
    showTime();
    startCountdown();
}

void GemCollectionManager::EndLevel() {
    // EndLevel() can be called with time left; stopping the clock keeps timeUp() from coming later
    // and starting the ending again.
    stopSequence(countdown_);
    counting_ = false;
    ShowIncreaseTimeDialogueMenu = false;
    // Told before the celebration starts, so the menu is already limited to Next when the
    // celebration shows it.
    if (BonusLevelEndMenuListener* menu = BonusLevelEndMenuListener::Instance.get()) {
        menu->ShowOnlyNextButton();
    }
    TemporaryEndLevel();
}

}  // namespace starmane
