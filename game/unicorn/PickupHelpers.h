#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace starmane {

// Keeps facing the main camera: its rotation is the camera's times the one it started with.
class RotateTowards : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> camTransform;
    engine::Quat originalRotation = engine::identityRotation();

    void started() override;
    void frame() override;
};

// Destroys its object `delay` seconds after it starts.
class vDestroyGameObject2 : public engine::Component {
  public:
    float delay = 0.f;

    void started() override;
};

// A pickup the unicorn walks through: it vanishes, plays its sound once (when sound effects
// are on) and goes away when the sound has ended.
class vPickupItem2 : public engine::Component {
  public:
    engine::Handle<engine::AudioSource> _audioSource;
    std::string _audioClip;
    engine::Handle<engine::SceneObject> _particle;

    bool pickedUp() const { return picked_; }

    void triggerEnter(engine::SceneObject& other) override;

  private:
    engine::Sequence goAway();
    bool picked_ = false;
};

}  // namespace starmane
