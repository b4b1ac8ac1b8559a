/*
 * Plays out what happens when a counted target is reached. JumpCounter hears the unicorn enter its
 * trigger, guards against a second count, and hands itself to reachTarget as both the target and
 * its reward. reachTarget then hides the object, reports to the counter, plays the effects, may
 * spend a health bit, moves the objective bar and may pay a gem. The hub, the sound manager and
 * the coin header are looked up when needed, and a missing one skips only its own step.
 */
#include "game/unicorn/JumpCounter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/CoinsCollectFxHeader.h"
#include "game/level/GameManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/SoundManager.h"
#include "game/state/UniversalHealthManger.h"

namespace starmane {
namespace {

void playSound(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

// Its own mesh and collider go, and its first child (the marker standing on it).
void vanish(engine::SceneObject& target) {
    if (auto* mesh = target.getComponent<engine::render::MeshRenderer>()) mesh->setEnabled(false);
    if (auto* volume = target.getComponent<engine::Collider>()) volume->setEnabled(false);
    if (target.transform().childCount() > 0)
        target.scene().destroy(target.transform().child(0).object());
}

// The acts whose targets are taken away once reached.
bool removedSoon() {
    // A statmentNumber of 6 qualifies whatever the EpID, 8 only with EpID 1; without a hub or a
    // current level the answer is no.
    const GameManagerScript* hub = GameManagerScript::instance.get();
    const Level* level = hub ? hub->currentLevel() : nullptr;
    if (!level) return false;
    return level->statmentNumber == 6 || (level->statmentNumber == 8 && hub->EpID == 1);
}

}  // namespace

void reachTarget(engine::Component& target, TargetCounter* counter, const TargetReward& reward,
                 ReachRules rules) {
    engine::SceneObject& object = target.object();
    engine::Scene& scene = object.scene();
    // Taken before anything is destroyed, because both effects below are spawned here.
    const engine::Vec3 at = object.transform().position();
    if (engine::SceneObject* finish = reward.Endvfx.get()) scene.destroy(*finish);
    vanish(object);
    if (auto* haptics = engine::Haptics::of(target.engine()))
        haptics->impact(engine::Impact::Heavy);
    // Read before the count, which may win the act and move the hub on to the next one.
    const bool removed = rules.alwaysRemoved || removedSoon();
    if (counter) counter->CheckWin();
    playSound(rules.sound);
    if (reward.pickEffect) scene.instantiate(reward.pickEffect, at, engine::identityRotation());
    if (reward.stay && !reward.animName.empty()) {
        if (engine::Animator* friendAnimator = reward.Friendanim.get())
            friendAnimator->play(reward.animName);
    }
    if (rules.costsHealthBit) UniversalHealthManger::SubtractBit();
    // The bar is given the act's total, not the number reached so far.
    if (GameManagerScript* hub = GameManagerScript::instance.get(); hub && counter) {
        hub->ObjectiveUpdate(counter->targetCount());
    }
    playSound("barfill");
    // The delay keeps the object alive for the rest of this call, which still reads reward; for a
    // JumpCounter the reward is part of a component on this very object.
    if (removed) scene.destroy(object, 0.1);
    if (rules.sparkles && reward.SparkalEffect) {
        engine::SceneObject& sparkle =
            scene.instantiate(reward.SparkalEffect, at, engine::identityRotation());
        scene.destroy(sparkle, 3.0);
    }
    if (reward.DontGiveGems) return;
    GameConstants::addGems(1);
    if (CoinsCollectFxHeader* header = CoinsCollectFxHeader::Instance.get()) header->SpawnCoin(0);
}

void JumpCounter::triggerEnter(engine::SceneObject& other) {
    // The unicorn may land in it, bounce and land again: a target counts once.
    if (counted_ || !other.compareTag("Player")) return;
    // Set before reachTarget, so a trigger arriving while it runs finds the target already
    // counted.
    counted_ = true;
    reachTarget(*this, CT.get(), *this);
}

}  // namespace starmane
