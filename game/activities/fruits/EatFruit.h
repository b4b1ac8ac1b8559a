#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/unicorn/JumpCounter.h"

#include <string>

namespace starmane {

// A fruit the unicorn eats when it walks into it: the player's controls wait while it eats.
// It is eaten once (a second touch while eating, or after, does nothing).
class FruitToEat : public engine::Component {
  public:
    std::string onStartAnimation;
    std::string onEndAnimation;
    std::string winStatement;
    // Health the fruit gives back, on the unicorn's own health.
    int health = 0;
    // What is eaten up (the fruit's model).
    engine::Handle<engine::SceneObject> fruit;
    // The unicorn eating it.
    engine::Handle<engine::SceneObject> player;

    bool eaten() const { return eaten_; }
    void triggerEnter(engine::SceneObject& other) override;

  protected:
    // The unicorn started eating it.
    virtual engine::Sequence eating() = 0;
    void playAnimation(const std::string& state);
    void hideFruit();

  private:
    bool eaten_ = false;
};

// The one fruit that wins the act: the unicorn eats it, grows stronger and celebrates.
class EatFruit : public FruitToEat {
  protected:
    engine::Sequence eating() override;

  private:
    void giveHealth();
};

// One of the act's fruits: each eaten counts for its completion counter; the unicorn goes on
// to the next.
class EatFruit2 : public FruitToEat {
  public:
    engine::Handle<TargetCounter> CT;

  protected:
    engine::Sequence eating() override;
};

}  // namespace starmane
