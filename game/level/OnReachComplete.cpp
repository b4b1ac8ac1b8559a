/*
 * Turns the player's distance to a marker into the objective bar's fill and wins the act when the
 * player enters the trigger. The distance measured at start is the whole way, and later fills are
 * relative to it. Until reached_ is set, each frame refreshes the bar; afterwards the bar stays
 * full and the ending sequence reports to the hub twice, once right away and once after a short
 * wait.
 */
#include "game/level/OnReachComplete.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "game/level/ActScene.h"
#include "game/level/GameManagerScript.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"
#include "game/unicorn/Stats.h"

#include <algorithm>
#include <cmath>

namespace starmane {

float destinationFill(float startDistance, float distanceNow, float offset) {
    const float way = startDistance - offset;
    // Written as a negation so that a NaN way also ends here instead of reaching the division.
    if (!(way > 0.f)) return 1.f;
    // Starting 12 away with offset 2 gives a way of 10: at distance 7 the fill is (10 - 5) / 10 =
    // 0.5, at 2 it is 1, and at 14 it is -0.2, clamped to 0.
    const float fill = (way - (distanceNow - offset)) / way;
    return std::isfinite(fill) ? std::clamp(fill, 0.f, 1.f) : 0.f;
}

float OnReachComplete::distanceToMarker() const {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    const engine::SceneObject* marker = vfx ? vfx.get() : &object();
    // With no hub or player the distance is 0, which destinationFill() turns into a full bar.
    if (!hub || !hub->currentPlayer) return 0.f;
    return glm::distance(hub->currentPlayer->transform().position(),
                         marker->transform().position());
}

void OnReachComplete::started() {
    // Overwrites whatever offset was set before the start, and must precede the first fill below.
    offset = 2.f;
    if (Tree) Tree->setActive(true);
    MaxTargetDistancetemp = distanceToMarker();
    TargetDistance = MaxTargetDistancetemp;
    fill_ = destinationFill(MaxTargetDistancetemp, TargetDistance, offset);
    if (HUDScript* hud = hubHud()) {
        if (hud->ObjectiveBG) hud->ObjectiveBG->setActive(true);
        if (hud->Objectivebar) hud->Objectivebar->object().setActive(true);
    }
    showFill();
}

void OnReachComplete::frame() {
    if (reached_) return;
    TargetDistance = distanceToMarker();
    fill_ = destinationFill(MaxTargetDistancetemp, TargetDistance, offset);
    showFill();
}

void OnReachComplete::showFill() {
    if (HUDScript* hud = hubHud(); hud && hud->Objectivebar)
        hud->Objectivebar->setFillAmount(fill_);
}

void OnReachComplete::triggerEnter(engine::SceneObject& other) {
    // The unicorn's two colliders, or a step out and back in, reach it once.
    if (reached_ || !other.compareTag("Player")) return;
    GameManagerScript* hub = GameManagerScript::instance.get();
    // Leaving before reached_ is set means nothing is spent and the colliders stay enabled.
    if (!hub || hub->actWon()) return;
    reached_ = true;
    for (engine::Collider* volume : object().getComponents<engine::Collider>()) {
        volume->setEnabled(false);
    }
    fill_ = 1.f;
    showFill();
    UniversalHealthManger::SubtractBit();
    hub->pauseLock = true;
    // Only a tutorial still at 0 moves on, so a later value is not set back.
    if (GameConstants::getTutorial() == 0) GameConstants::updateTutorial(1);
    // vfx may be this very object, which has to stay active for the ending started below.
    if (vfx && vfx.get() != &object()) vfx->setActive(false);
    startSequence(ending());
}

engine::Sequence OnReachComplete::ending() {
    showActControls(false);
    if (GameManagerScript* hub = GameManagerScript::instance.get()) hub->OnlevelComplitionBE();
    co_await engine::wait(0.3);
    if (UnActiveOnReachStuff) UnActiveOnReachStuff->setActive(false);
    // Looked up again because the hub may have gone during the wait.
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (!hub) co_return;
    // Winning an episode's second act (from the second episode on) brings the hooves.
    if (hub->EpisodeNum > 0 && hub->currentActivity == 2 && popvfx && hub->currentPlayer) {
        engine::Transform& unicorn = hub->currentPlayer->transform();
        object().scene().instantiate(popvfx, unicorn.position(), unicorn.rotation());
        if (auto* stats = hub->currentPlayer->getComponent<Stats>()) stats->EquipHooves();
    }
    if (HUDScript* hud = hubHud()) {
        if (hud->Objectivebar) hud->Objectivebar->object().setActive(false);
    }
    hub->OnlevelComplitionFE(doneTaskStatment);
}

}  // namespace starmane
