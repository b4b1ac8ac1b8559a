#pragma once

#include "engine/animation/AnimatorController.h"

namespace starmane {

// A tub's fill state: the level rises on every update, "Play" is cleared past a quarter of the
// state and the care moves on near its end. Each mark acts once per pass through the state, so
// a state that holds at its end neither re-enables the agent nor sets the camera back.
class FillPass : public engine::StateBehaviour {
  public:
    void stateEnter(engine::Animator& animator) override;
    void stateUpdate(engine::Animator& animator, float normalizedTime) override;

  protected:
    virtual void rise() = 0;
    virtual void filled() = 0;

  private:
    bool stopped_ = false;
    bool filled_ = false;
};

// On the water tub: one press of the water button fills it for the unicorn to drink.
class WaterAndFoodEffect : public FillPass {
  protected:
    void rise() override;
    void filled() override;
};

// On the food machine: one press of the food button, or three full slides, fill it.
class FoodEffectBehaviour : public FillPass {
  protected:
    void rise() override;
    void filled() override;
};

}  // namespace starmane
