#include "game/unicorn/JumpCounter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/GameManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/SoundManager.h"
#include "game/state/UniversalHealthManger.h"

namespace starmane {
namespace {

void playSound(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(name);
}

}  // namespace

void JumpCounter::triggerEnter(engine::SceneObject& other) {
    // The unicorn may land in it, bounce and land again: a target counts once.
    if (counted_ || !other.compareTag("Player")) return;
    counted_ = true;
    engine::Scene& scene = object().scene();
    if (engine::SceneObject* finish = Endvfx.get()) scene.destroy(*finish);
    vanish();
    if (auto* haptics = engine::Haptics::of(engine())) haptics->impact(engine::Impact::Heavy);
    TargetCounter* counter = CT.get();
    if (counter) counter->CheckWin();
    playSound("win");
    if (pickEffect) {
        scene.instantiate(pickEffect, transform().position(), engine::identityRotation());
    }
    if (stay && !animName.empty()) {
        if (engine::Animator* friendAnimator = Friendanim.get()) friendAnimator->play(animName);
    }
    UniversalHealthManger::SubtractBit();
    if (GameManagerScript* hub = GameManagerScript::instance.get(); hub && counter) {
        hub->ObjectiveUpdate(counter->targetCount());
    }
    playSound("barfill");
    if (removedSoon()) scene.destroy(object(), 0.1);
    if (SparkalEffect) {
        engine::SceneObject& sparkle =
            scene.instantiate(SparkalEffect, transform().position(), engine::identityRotation());
        scene.destroy(sparkle, 3.0);
    }
    if (!DontGiveGems) GameConstants::addGems(1);
}

// Its own mesh and collider go, and its first child (the marker standing on it).
void JumpCounter::vanish() {
    if (auto* mesh = object().getComponent<engine::render::MeshRenderer>()) mesh->setEnabled(false);
    if (auto* volume = object().getComponent<engine::Collider>()) volume->setEnabled(false);
    if (transform().childCount() > 0) object().scene().destroy(transform().child(0).object());
}

// The acts whose targets are taken away once reached.
bool JumpCounter::removedSoon() const {
    const GameManagerScript* hub = GameManagerScript::instance.get();
    const Level* level = hub ? hub->currentLevel() : nullptr;
    if (!level) return false;
    return level->statmentNumber == 6 || (level->statmentNumber == 8 && hub->EpID == 1);
}

}  // namespace starmane
