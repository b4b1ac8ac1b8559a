/*
 * Runs the tree-kicking act from arrival to the hand-over to the wall breaking. The player
 * entering the trigger is locked, glided to its spot and given the kick button. A kick stops the
 * gauge, and its angle becomes a gain on the win bar a moment later in TreeJerk(). Separately, a
 * polling sequence watches the bar, and when it is full it sets won_, drops the apple and starts
 * the eating sequence. Stamina is copied from the hub on activation and written back on the win.
 */
#include "game/activities/kicktree.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Text.h"
#include "game/activities/ActivityManager.h"
#include "game/activities/Speedometer.h"
#include "game/analytics/OrvoAnalysisManager.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"
#include "game/unicorn/Stats.h"

#include <string>

namespace starmane {
namespace {

constexpr double kFirstWinCheck = 10.0;
constexpr double kWinCheckInterval = 1.0;

void deepAnalysis(const char* name) {
    if (OrvoAnalysisManager* analytics = OrvoAnalysisManager::Instance())
        analytics->DeepAnalysis_Level1(name);
}

void setActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

// Prepares the act before the player arrives: counters, HUD widgets, stamina and the path to the
// tree. The hub and the HUD pieces are each checked, so a scene lacking one of them still gets the
// rest.
void kicktree::activated() {
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (CoinsCollectFxHeader* header = CoinsCollectFxHeader::Instance.get(); header && hub) {
        if (header->MagicalFruitCount)
            header->MagicalFruitCount->text = std::to_string(hub->DevilFruitCollected);
        setActive(header->MagicalFruitBase, true);
    }
    // Comes before the win bar is emptied below, so that the bar is already in hand if it belongs
    // to the HUD.
    takeHudWidgets();
    if (HUDScript* hud = actHud()) {
        setActive(hud->LookPadTut, false);
        setActive(hud->JoyStick, true);
    }
    if (hub) {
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
    // The bar is first looked at 10 seconds after activation and then once a second, so a bar
    // filled earlier is noticed at the 10 second mark.
    startSequence(engine::after(kFirstWinCheck, [this] { CheckWinBarFilled(); }));
}

bool kicktree::firstActOfFirstEpisode() const {
    GameManagerScript* hub = GameManagerScript::instance.get();
    return hub && hub->currentActivity + hub->GetEpisodeNumberForAnalysis() == 0;
}

// arrived_ makes the arrival steps run once. Controls are stopped and the pause lock set before
// the glide starts, so the player's input does not compete with the move. winCheck() releases the
// pause lock.
void kicktree::triggerEnter(engine::SceneObject& other) {
    if (speedometer) speedometer->callstart();
    emptyWinBar();
    if (!other.compareTag("Player") || arrived_) return;
    arrived_ = true;
    if (firstActOfFirstEpisode()) deepAnalysis("Reached_Tree");
    if (auto* stats = other.getComponent<Stats>()) stats->stopNavigatePath();
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (hub) hub->pauseLock = true;
    // The path marker is destroyed after stopNavigatePath(), so the navigation has ended by the
    // time its target goes.
    if (vfx) object().scene().destroy(*vfx);
    player_ = other.handle();
    if (hub) hub->StopPlayerControls();
    startSequence(approach());
    // Trigger colliders are switched off and solid ones stay, so the tree keeps its body but no
    // longer reports entries.
    for (auto* volume : object().getComponents<engine::Collider>()) {
        if (volume->isTrigger()) volume->setEnabled(false);
    }
    if (HUDScript* hud = actHud()) {
        if (hud->MiniMap) hud->MiniMap->object().setActive(false);
        setActive(hud->RightPause, false);
    }
}

// The unicorn glides onto its standing point, facing the tree; the glide has a time cap.
engine::Sequence kicktree::approach() {
    // The kick button is listened to only after this wait, so a kick cannot start while the
    // unicorn is still moving.
    engine::Sequence glide = glideOntoSpot(engine(), player_, standingPostion, repositonSpeed);
    co_await glide;
    ShowActStuff();
}

void kicktree::ShowActStuff() {
    listenToKickButton([this] { kick(); });
    showKickPieces(true);
    setActive(StaminaBarBG, true);
    if (StaminaBarImage) StaminaBarImage->setFillAmount(fillFraction(currentStamina, maxStamina));
}

// The animation starts now and the hit follows after syncTime, so tree and hoof meet. The gauge is
// stopped at the press, and kickpower keeps that angle for the delayed TreeJerk(). Without a gauge
// the angle is 180, which is the needle at rest.
void kicktree::kick() {
    if (won_) return;
    if (GameManagerScript* hub = GameManagerScript::instance.get())
        hub->PlayPlayerAnimation("Kick");
    startSequence(engine::after(syncTime, [this] { TreeJerk(); }));
    kickpower = speedometer ? speedometer->callstop() : 180.f;
    setActive(kickbutton, false);
    if (GameConstants::getTutorial() == 1) GameConstants::updateTutorial(2);
}

// Turns the stored angle into a band, which supplies both the gain for the bar and the strength of
// the impact. The win is not decided here; winCheck() finds the filled bar on its next poll.
void kicktree::TreeJerk() {
    playActivitySound("hit");
    setActive(HitVfx, true);
    setActive(Leafvfx, true);
    m_MyEvent.raise();
    const KickBand band = kickBand(kickpower);
    AddBar(band.gain);
    impact(*this, band.impact);
}

// Stops the running check before starting another, so repeated calls leave a single poll going.
void kicktree::CheckWinBarFilled() {
    stopSequence(winCheck_);
    winCheck_ = startSequence(winCheck());
}

// won_ is set before the rest of the win, which makes kick() return early from then on. The bar is
// then emptied and the button released.
engine::Sequence kicktree::winCheck() {
    while (!winBarFull()) co_await engine::wait(kWinCheckInterval);
    if (won_) co_return;
    won_ = true;
    emptyWinBar();
    stopListening();
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (hub) hub->currentStamina = currentStamina;
    showKickPieces(false);
    setActive(applegone, false);
    if (hub) hub->pauseLock = false;
    if (applefall) {
        // The target is appleDrop below the present position: from a height of 5 with the default
        // 3, the apple lands at 2. InQuad speeds it up on the way, as a fall would. The 0.6
        // seconds fit inside the 1.0 second wait that opens the eating sequence.
        const engine::Vec3 down =
            applefall->transform().position() - engine::Vec3(0.f, appleDrop, 0.f);
        engine::tween::Tweens::install(engine())
            .move(*applefall, down, 0.6f)
            .ease(engine::tween::Ease::InQuad);
    }
    if (firstActOfFirstEpisode()) deepAnalysis("AppleFall");
    startSequence(eatAndBreakWalls());
}

// The steps take 1.0 + 0.5 + 2.0 + 0.5 = 4 seconds up to the hub's wall breaking. The hub is
// looked up anew after each wait instead of being held across them.
engine::Sequence kicktree::eatAndBreakWalls() {
    co_await engine::wait(1.0);
    if (GameManagerScript* hub = GameManagerScript::instance.get())
        hub->PlayPlayerAnimation("EatFood");
    co_await engine::wait(0.5);
    playActivitySound("eat");
    co_await engine::wait(2.0);
    setActive(applefall, false);
    if (GameManagerScript* hub = GameManagerScript::instance.get())
        hub->PlayPlayerAnimation("For_the_buck");
    playActivitySound("happyhorsevoice ");
    co_await engine::wait(0.5);
    if (GameManagerScript* hub = GameManagerScript::instance.get()) hub->StartBreakingWalls();
    // Comes last because this object runs the sequence; the hub has been called by then.
    object().setActive(false);
}

}  // namespace starmane
