/*
 * Switches the wings' flapping flag on when the pose is entered and off when it is left. Entering
 * first fills the two handles through bind, searching from the object that carries the animator,
 * and then stops a playing voice. Leaving only uses what is already in WingsAnimator.
 */
#include "game/stable/ForTheBuckStateMachine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "game/stable/PhotoBoothNames.h"
#include "game/stable/Stable_UnicornController.h"

namespace starmane {

namespace names = photo_booth_names;

engine::Animator* ForTheBuckStateMachine::wingsOf(const engine::SceneObject& unicorn) {
    for (engine::Animator* animator : unicorn.getComponentsInChildren<engine::Animator>(true)) {
        // The unicorn's own animator is passed over even when it has the parameter, so the flag is
        // not set on the body.
        if (&animator->object() != &unicorn && animator->hasParameter(names::WingsFlap))
            return animator;
    }
    return nullptr;
}

void ForTheBuckStateMachine::bind(engine::Animator& animator) {
    // Raised before the search, so an empty result is kept too and later poses do not search
    // again.
    if (std::exchange(bound_, true)) return;
    engine::SceneObject& unicorn = animator.object();
    // A handle filled beforehand wins over the search.
    if (!WingsAnimator) {
        if (engine::Animator* wings = wingsOf(unicorn)) WingsAnimator = engine::handleTo(*wings);
    }
    if (!Player) {
        if (auto* stable = unicorn.getComponent<Stable_UnicornController>())
            Player = engine::handleTo(*stable);
    }
}

void ForTheBuckStateMachine::stateEnter(engine::Animator& animator) {
    bind(animator);
    if (engine::Animator* wings = WingsAnimator.get()) wings->setBool(names::WingsFlap, true);
    if (const Stable_UnicornController* stable = Player.get()) {
        engine::AudioSource* voice = stable->audioSource.get();
        if (voice && voice->isPlaying()) voice->stop();
    }
}

void ForTheBuckStateMachine::stateExit(engine::Animator& /*animator*/) {
    if (engine::Animator* wings = WingsAnimator.get()) wings->setBool(names::WingsFlap, false);
}

}  // namespace starmane
