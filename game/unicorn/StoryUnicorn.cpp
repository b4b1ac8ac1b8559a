/*
 * Connects story-act objects to engine components: a jump request has to pass the sibling
 * character's own conditions before it reaches jump(), the wings mirror the unicorn's animator,
 * and the water switches its splash along with itself. A missing component or an unset handle
 * turns the call into a no-op.
 */
#include "game/unicorn/StoryUnicorn.h"

#include "engine/animation/Animator.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/SceneObject.h"

namespace starmane {

engine::ThirdPersonCharacter* StoryUnicorn::character() const {
    return object().getComponent<engine::ThirdPersonCharacter>();
}

void StoryUnicorn::JumpOnTrampoline() {
    engine::ThirdPersonCharacter* unicorn = character();
    if (!unicorn || !unicorn->inputEnabled || !unicorn->isGrounded()) return;
    if (unicorn->velocity().y > 0.f) return;  // still rising from the last jump
    unicorn->jump();
}

void StoryUnicorn::Jump() {
    JumpOnTrampoline();
}

void WIngscontroller::activated() {
    if (auto* own = object().getComponent<engine::Animator>()) Myanimator = engine::handleTo(*own);
}

void WIngscontroller::frame() {
    engine::Animator* parent = parentAnimtor.get();
    engine::Animator* wings = Myanimator.get();
    if (!parent || !wings) return;
    // Written on every frame, so landing clears the flag just as leaving the ground sets it.
    wings->setBool("Jump", !parent->getBool("IsGrounded"));
}

void WaterControls::activated() {
    if (WaterSplash) WaterSplash->setActive(true);
}

void WaterControls::deactivated() {
    if (WaterSplash) WaterSplash->setActive(false);
}

}  // namespace starmane
