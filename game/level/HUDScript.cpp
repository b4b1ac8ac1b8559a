/*
 * Polls the scene every frame to keep the act's overlay current, and turns button presses into
 * calls on other objects. Pause and jump go through the hub's `instance`, a shot goes to a boss
 * found in the scene, and speed is written straight to the unicorn's character. The unicorn and
 * the target may appear after the overlay does, so both are looked up again until found. Widgets
 * are optional: a handler whose widget, hub or unicorn is absent does nothing.
 */
#include "game/level/HUDScript.h"

#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/GameManagerScript.h"
#include "game/level/MissionWaypoint.h"
#include "game/state/GameConstants.h"
#include "game/unicorn/Stats.h"

#include <algorithm>
#include <string>

namespace starmane {
namespace {

using engine::ui::setText;

}  // namespace

void HUDScript::started() {
    if (JumpToGamePlayShopButton) JumpToGamePlayShopButton->setActive(false);
    if (const GameManagerScript* hub = GameManagerScript::instance.get()) {
        showActNumbers(hub->currentActivity);
    }
    refreshGems();
}

void HUDScript::frame() {
    followTheUnicorn();
    followTheActTarget();
    refreshGems();
    showChargeTab();
    pauseFromKeyboard();
}

// The dial's charge tab is there while an act writes a charge on it (the kick's gauge has none).
void HUDScript::showChargeTab() {
    engine::SceneObject* tab = Speedometertxt ? Speedometertxt->object().parentObject() : nullptr;
    const bool charged = Speedometertxt && !Speedometertxt->text.empty();
    // When the text sits directly under the dial, its parent is the dial itself, which must not
    // vanish just because no charge is written.
    if (tab && tab != speedometer.get() && tab->activeSelf() != charged) tab->setActive(charged);
}

// `act` counts from zero: act 0 shows 1 and 2.
void HUDScript::showActNumbers(int act) {
    setText(StartActNumber, std::to_string(act + 1));
    setText(EndActNumber, std::to_string(act + 2));
}

void HUDScript::showSideActivity() {
    for (const auto* number : {&StartActNumber, &EndActNumber}) {
        // The number's parent is switched off, so the disc and its text go together.
        if (engine::SceneObject* disc = *number ? (*number)->object().parentObject() : nullptr)
            disc->setActive(false);
    }
    engine::setActive(RunButton, false);
}

void HUDScript::pausecall() {
    GameManagerScript* hub = GameManagerScript::instance.get();
    if (!hub) return;
    // The pause key toggles: pressed again over the pause screen, it resumes the act.
    if (hub->paused()) {
        hub->GameUnPause();
    } else {
        hub->GamePause();
    }
}

void HUDScript::jumpcall() {
    if (GameManagerScript* hub = GameManagerScript::instance.get()) hub->playerjump();
}

void HUDScript::ShootCall() {
    PlayerAttackTarget* first = nullptr;
    for (PlayerAttackTarget* boss : object().scene().findComponents<PlayerAttackTarget>()) {
        // The strict comparison keeps the first boss found when two share an order; with orders 1
        // and 0, the one with 0 attacks.
        if (!first || boss->attackOrder() < first->attackOrder()) first = boss;
    }
    if (first) first->PlayerAttack();
}

void HUDScript::PlayerSpeed() {
    engine::SceneObject* player = slider ? unicorn() : nullptr;
    if (auto* character = player ? player->getComponent<engine::ThirdPersonCharacter>() : nullptr) {
        character->runningSpeed = slider->value();
    }
}

void HUDScript::RunCall() {
    if (!slider) return;
    // Anything below the maximum counts as not running: on a slider from 2 to 6, a press at 4
    // gives 6 and the next gives 2.
    const bool running = slider->value() >= slider->maxValue;
    slider->setValue(running ? slider->minValue : slider->maxValue);
    // Must follow setValue, because PlayerSpeed reads the speed back from the slider.
    PlayerSpeed();
}

engine::SceneObject* HUDScript::unicorn() const {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    if (hub && hub->currentPlayer) return hub->currentPlayer.get();
    return object().scene().findWithTag("Player");
}

// The minimap centres on the act's unicorn, whichever the hub created.
void HUDScript::followTheUnicorn() {
    if (!MiniMap || MiniMap->player) return;
    if (engine::SceneObject* player = unicorn()) MiniMap->player = player->handle();
}

// An act whose activity names no target of its own is a walk to its destination: the marker,
// the minimap and the unicorn's guide path lead there once it appears.
void HUDScript::followTheActTarget() {
    // Once set, `actTarget_` ends the search, so the minimap gets this target a single time; an
    // empty tag turns the search off.
    if (actTarget_ || actTargetTag.empty()) return;
    engine::SceneObject* found = object().scene().findWithTag(actTargetTag);
    if (!found) return;
    actTarget_ = found->handle();
    // A target already on the marker is kept.
    if (waypoint && !waypoint->target) waypoint->target = actTarget_;
    if (MiniMap) MiniMap->targets.push_back({actTarget_});
    engine::SceneObject* player = unicorn();
    if (auto* stats = player ? player->getComponent<starmane::Stats>() : nullptr) {
        stats->userNavigatePath(actTarget_);
    }
}

void HUDScript::showGemsCounter(bool shown) {
    if (!Gems) return;
    if (engine::Transform* panel = Gems->object().transform().parent()) {
        panel->object().setActive(shown);
    }
}

void HUDScript::refreshGems() {
    const int gems = GameConstants::getGems();
    // `shownGems_` starts at -1, so the first call writes the text even for 0 gems; later calls
    // write only on a change.
    if (gems == shownGems_) return;
    shownGems_ = gems;
    setText(Gems, std::to_string(gems));
}

void HUDScript::pauseFromKeyboard() {
    const auto* input = engine().service<engine::Input>();
    if (input && input->actionDown("Pause")) pausecall();
}

}  // namespace starmane
