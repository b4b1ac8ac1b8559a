#pragma once

#include "engine/animation/AnimatorController.h"

namespace starmane {

// On the stable unicorn's eating-and-celebration state: after the first meal the camera flies
// to the food machine, after the second the energy is refilled and the camera rests.
class Celebaration : public engine::StateBehaviour {
  public:
    // Meals finished.
    int count = 0;

    void stateUpdate(engine::Animator& animator, float normalizedTime) override;
};

}  // namespace starmane
