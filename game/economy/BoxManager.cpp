/*
 * Answers animation events by name: created() binds three operations, and an event then runs the
 * matching method. PauseScreen::RewardCollected is static, so the record that the box was given
 * does not depend on this object.
 */
#include "game/economy/BoxManager.h"

#include "engine/animation/Animator.h"
#include "game/economy/TressureBoxmanager.h"
#include "game/level/PauseScreen.h"
#include "game/menus/MenuManagerScript.h"

namespace starmane {

void BoxManager::created() {
    bindOperation("FillHalf", [this] { FillHalf(); });
    bindOperation("FillCompleted", [this] { FillCompleted(); });
    bindOperation("AnimationCompleteEvent", [this] { AnimationCompleteEvent(); });
}

void BoxManager::started() {
    // Without this handle there is no given state to show, so nothing is restored.
    if (!Collected) return;
    // This act's box was given at an earlier pause: the progress box stays full and opens
    // nothing.
    const bool given = PauseScreen::RewardCollected;
    Collected->setActive(given);
    if (!given) return;
    if (auto* animator = object().getComponent<engine::Animator>()) {
        animator->play(treasure_box_names::Full);
    }
}

void BoxManager::FillHalf() {
    if (Object) Object->setActive(true);
}

void BoxManager::FillCompleted() {
    // Tested before it is set, so a fill that comes after the box was given opens no menu and just
    // shows Collected again.
    if (!PauseScreen::RewardCollected) {
        if (auto* menus = MenuManagerScript::instance.get()) menus->open(menus->TressureBox);
    }
    PauseScreen::RewardCollected = true;
    if (Collected) Collected->setActive(true);
}

void BoxManager::AnimationCompleteEvent() {
    if (TressureBoxmanager* box = TB_Manager.get()) box->ShowReward();
}

}  // namespace starmane
