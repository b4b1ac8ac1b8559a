/*
 * Runs the tree act from the moment it activates to the hand-over to the hub. Arrival takes the
 * controls away and glides the unicorn into place, and only then is the kick button wired. A press
 * reads the gauge into kickpower, and the delayed TreeJerk turns that power into gain on the win
 * bar. The win is not decided by the kick: a separate polling sequence watches the bar, sets won_
 * when it is full and starts the eating sequence, which ends by calling the hub and deactivating
 * this object.
 */
#include "game/activities/kick_tree/kicktree.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Text.h"
#include "game/activities/gauge/ActivityManager.h"
#include "game/activities/gauge/Speedometer.h"
#include "game/activities/kick_tree/KickTreeNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"
#include "game/unicorn/Stats.h"

#include <string>

namespace starmane {
namespace {

// A bar filled before this delay has passed since activation is noticed only when the delay ends.
// After that a full bar waits about one kWinCheckInterval at most.
constexpr double kFirstWinCheck = 10.0;
constexpr double kWinCheckInterval = 1.0;

void deepAnalysis(const char* name) {
    if (OrvoAnalysisManager* analytics = OrvoAnalysisManager::Instance())
        analytics->DeepAnalysis_Level1(name);
}

using engine::setActive;

namespace names = kick_tree_names;

}  // namespace

void kicktree::activated() {
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (CoinsCollectFxHeader* header = CoinsCollectFxHeader::Instance.get(); header && hub) {
        if (header->MagicalFruitCount)
            header->MagicalFruitCount->text = std::to_string(hub->DevilFruitCollected);
        setActive(header->MagicalFruitBase, true);
    }
    takeHudWidgets();
    ActivityContext* context = ActivityContext::of(*this);
    if (HUDScript* hud = context ? context->hud() : nullptr) {
        setActive(hud->LookPadTut, false);
        setActive(hud->JoyStick, true);
    }
    if (hub) {
        // The act works on its own copy of the stamina; winCheck writes it back to the hub once
        // the bar is full.
        currentStamina = hub->currentStamina;
        maxStamina = hub->maxStamina;
        if (hub->currentPlayer && vfx) {
            if (auto* stats = hub->currentPlayer->getComponent<Stats>())
                stats->userNavigatePath(vfx);
        }
    }
    // An image starts full; a win bar left so would win with no kick at all.
    emptyWinBar();
    setActive(TreeAnimator, true);
    setActive(applefall, true);
    setActive(EatFruit, false);
    startSequence(engine::after(kFirstWinCheck, [this] { CheckWinBarFilled(); }));
}

// With neither number negative, the sum is zero only when both are: activity 0 of episode 0
// passes, activity 1 of episode 0 gives 1 and does not. Without a hub the answer is false.
bool kicktree::firstActOfFirstEpisode() const {
    GameManagerScript* hub = GameManagerScript::instance.get();
    return hub && hub->currentActivity + hub->GetEpisodeNumberForAnalysis() == 0;
}

void kicktree::triggerEnter(engine::SceneObject& other) {
    if (speedometer) speedometer->callstart();
    emptyWinBar();
    if (!other.compareTag("Player") || arrived_) return;
    // Latched before the approach starts, so a second entry by the player cannot start another
    // glide or report the arrival again.
    arrived_ = true;
    if (firstActOfFirstEpisode()) deepAnalysis("Reached_Tree");
    if (auto* stats = other.getComponent<Stats>()) stats->stopNavigatePath();
    ActivityContext* context = ActivityContext::of(*this);
    if (context) context->lockPause(true);
    // The navigation path was given vfx as its goal in activated(), so it is stopped above before
    // the marker is destroyed.
    if (vfx) object().scene().destroy(*vfx);
    // Must be set before approach() starts, which reads it to know whom to move.
    player_ = other.handle();
    if (context) context->stopPlayerControls();
    startSequence(approach());
    // Only trigger volumes are switched off; solid colliders on the same object keep blocking.
    for (auto* volume : object().getComponents<engine::Collider>()) {
        if (volume->isTrigger()) volume->setEnabled(false);
    }
    if (!context) return;
    context->showMiniMap(false);
    if (HUDScript* hud = context->hud()) setActive(hud->RightPause, false);
    context->begin();
}

// The unicorn glides onto its standing point, facing the tree; the glide has a time cap.
engine::Sequence kicktree::approach() {
    engine::Sequence glide = glideOntoSpot(engine(), player_, standingPostion, repositonSpeed);
    // The button is wired after the glide ends, so no kick can start while the unicorn is still
    // being moved.
    co_await glide;
    ShowActStuff();
}

void kicktree::ShowActStuff() {
    listenToKickButton([this] { kick(); });
    showKickPieces(true);  // before the hint, which points at the kick button
    if (ActivityContext* context = ActivityContext::of(*this)) {
        context->showHint(context->term(names::Hint));
        labelKickButton(context->term(names::Button));
    }
    setActive(StaminaBarBG, true);
    if (StaminaBarImage) StaminaBarImage->setFillAmount(fillFraction(currentStamina, maxStamina));
}

void kicktree::kick() {
    if (won_) return;
    if (ActivityContext* context = ActivityContext::of(*this)) context->playAnimation(names::Kick);
    startSequence(engine::after(syncTime, [this] { TreeJerk(); }));
    // The power is fixed at the press, while the hit lands syncTime later; the member carries it
    // over to TreeJerk. Without a speedometer a kick counts as 180.
    kickpower = speedometer ? speedometer->callstop() : 180.f;
    setActive(kickbutton, false);
    if (GameConstants::getTutorial() == 1) GameConstants::updateTutorial(2);
}

void kicktree::TreeJerk() {
    if (ActivityContext* context = ActivityContext::of(*this)) context->playSound(names::Hit);
    setActive(HitVfx, true);
    setActive(Leafvfx, true);
    m_MyEvent.raise();
    const KickBand band = kickBand(kickpower);
    AddBar(band.gain);
    impact(*this, band.impact);
}

void kicktree::CheckWinBarFilled() {
    // Any earlier poll is stopped first, so calling this again never leaves two polls running.
    stopSequence(winCheck_);
    winCheck_ = startSequence(winCheck());
}

engine::Sequence kicktree::winCheck() {
    while (!winBarFull()) co_await engine::wait(kWinCheckInterval);
    if (won_) co_return;
    // Set as soon as the bar is found full: kick() then ignores presses, and another poll that
    // gets this far ends at the check above.
    won_ = true;
    emptyWinBar();
    stopListening();
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (hub) hub->currentStamina = currentStamina;
    showKickPieces(false);
    setActive(applegone, false);
    ActivityContext* context = ActivityContext::of(*this);
    if (context) {
        context->hideHint();
        context->lockPause(false);
    }
    if (applefall) {
        // The drop is measured from where the apple hangs: from height 5 with the default
        // appleDrop of 3 it lands at 2. The fall takes 0.6, less than the 1.0 that
        // eatAndBreakWalls waits before the eating animation.
        const engine::Vec3 down =
            applefall->transform().position() - engine::Vec3(0.f, appleDrop, 0.f);
        engine::tween::Tweens::install(engine())
            .move(*applefall, down, 0.6f)
            .ease(engine::tween::Ease::InQuad);
    }
    if (firstActOfFirstEpisode()) deepAnalysis("AppleFall");
    startSequence(eatAndBreakWalls());
}

engine::Sequence kicktree::eatAndBreakWalls() {
    ActivityContext* found = ActivityContext::of(*this);
    // The context is held by handle because it may be destroyed during the waits below; each use
    // after a wait tests it again.
    const auto context = found ? engine::handleTo(*found) : engine::Handle<ActivityContext>();
    co_await engine::wait(1.0);
    if (context) context->playAnimation(names::Eat);
    co_await engine::wait(0.5);
    if (context) context->playSound(names::EatSound);
    co_await engine::wait(2.0);
    // The apple vanishes 3.5 after the sequence starts (1.0 + 0.5 + 2.0), while the hub is called
    // at 4.0.
    setActive(applefall, false);
    if (context) {
        context->playAnimation(names::Celebrate);
        context->playSound(names::Neigh);
    }
    co_await engine::wait(0.5);
    if (GameManagerScript* hub = GameManagerScript::instance.get()) hub->StartBreakingWalls();
    object().setActive(false);
}

}  // namespace starmane
