/*
 * Launches the player when it enters the trigger, then plays the bounce sound and squashes the
 * mat. Without a sound manager or a mat, only that effect is skipped.
 */
#include "game/bonus/gems/BouncePad.h"

#include "engine/character/ThirdPersonCharacter.h"
#include "engine/tween/Tweens.h"
#include "game/bonus/gems/GemBonusNames.h"
#include "game/state/SoundManager.h"

namespace starmane {
namespace {

constexpr engine::Vec3 kSquashed{1.08f, 0.6f, 1.08f};
constexpr float kSquashSeconds = 0.08f;

}  // namespace

void BouncePad::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player")) return;
    auto* character = other.getComponent<engine::ThirdPersonCharacter>();
    if (!character || !character->inputEnabled) return;
    character->launch(height);
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->PlaySound(gem_bonus_names::Bounce);
    }
    // A landing during a squash starts no second tween on the mat. One squash is two passes of
    // 0.08 seconds, down and back, 0.16 in all.
    if (engine::SceneObject* squashed = mat.get();
        squashed && !engine::tween::Tweens::install(engine()).isTweening(*squashed)) {
        engine::tween::Tweens::install(engine())
            .scale(*squashed, kSquashed, kSquashSeconds)
            .loops(2, engine::tween::LoopType::PingPong);
    }
}

}  // namespace starmane
