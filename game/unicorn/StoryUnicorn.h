#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class SceneObject;
class ThirdPersonCharacter;
}  // namespace engine

namespace starmane {

// The story acts' unicorn: the engine's third-person character on the same object, jumped the
// way the game asks. Running speed (the HUD slider) and jump height (a kick's power) are the
// character's own `runningSpeed` and `jumpHeight`.
class StoryUnicorn : public engine::Component {
  public:
    // A jump only when the character's own conditions hold: on the ground, not already rising.
    // The HUD's jump button and the kick button call it.
    void JumpOnTrampoline();
    // The same for acts played with the second camera rig.
    void Jump();

    engine::ThirdPersonCharacter* character() const;
};

// On a wings item worn by the unicorn: its own animator flaps ("Jump") while the unicorn is
// off the ground.
class WIngscontroller : public engine::Component {
  public:
    engine::Handle<engine::Animator> parentAnimtor;
    engine::Handle<engine::Animator> Myanimator;

    void activated() override;
    void frame() override;
};

// Shows its splash while enabled.
class WaterControls : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> WaterSplash;

    void activated() override;
    void deactivated() override;
};

}  // namespace starmane
