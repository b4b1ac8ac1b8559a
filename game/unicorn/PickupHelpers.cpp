/*
 * Small scene behaviours: one turns its object with the main camera, one removes its object after
 * a delay, and one is a pickup. The pickup hides itself on the first touch and leaves the rest to
 * a sequence that waits for the sound before destroying the object.
 */
#include "game/unicorn/PickupHelpers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/GameConstants.h"
#include "game/state/SoundManager.h"

namespace starmane {
namespace {

// The player's effects switch: the sound manager's copy while it runs, else the stored one.
bool soundEffectsOn() {
    if (const SoundManager* sound = SoundManager::instance.get()) return sound->soundEffectOff == 0;
    return GameConstants::getSoundEffect() == 0;
}

// A sound can outlast its clip only by a lost device; the pickup goes by then anyway.
constexpr double kLongestSound = 10.0;

}  // namespace

void RotateTowards::started() {
    // Looked up once. Without a camera the handle keeps its value, and while it is empty frame()
    // leaves the rotation alone.
    if (engine::SceneObject* camera = object().scene().findWithTag("MainCamera")) {
        camTransform = camera->handle();
    }
    originalRotation = transform().rotation();
}

void RotateTowards::frame() {
    if (const engine::SceneObject* camera = camTransform.get()) {
        transform().setRotation(camera->transform().rotation() * originalRotation);
    }
}

void vDestroyGameObject2::started() {
    object().scene().destroy(object(), delay);
}

void vPickupItem2::triggerEnter(engine::SceneObject& other) {
    if (picked_ || !other.compareTag("Player")) return;
    picked_ = true;
    for (auto* renderer : object().getComponentsInChildren<engine::render::MeshRenderer>(true)) {
        renderer->setEnabled(false);
    }
    engine::AudioSource* player = _audioSource.get();
    if (player && soundEffectsOn()) {
        // An empty clip name keeps the clip already set on the source. Looping is turned off
        // because goAway() waits for playback to end.
        if (!_audioClip.empty()) player->clip = _audioClip;
        player->loop = false;
        player->play();
    }
    startSequence(goAway());
}

engine::Sequence vPickupItem2::goAway() {
    const double until = engine().time().time() + kLongestSound;
    co_await engine::waitWhile([this, until] {
        // The source is fetched again at each check, since it may be gone by then. With no source
        // or no sound playing, the wait ends at once.
        const engine::AudioSource* player = _audioSource.get();
        return player && player->isPlaying() && engine().time().time() < until;
    });
    object().scene().destroy(object());
}

}  // namespace starmane
