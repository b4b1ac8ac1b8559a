#pragma once

#include "engine/core/Template.h"

namespace starmane {

// A boss of the real-time fights (the bear, the spider) as the fights' fire balls and shots
// see it.
class FightBoss {
  public:
    virtual ~FightBoss() = default;

    virtual bool defeated() const = 0;
    // The unicorn's shot reached it.
    virtual void shotLanded() = 0;
    // The unicorn's shot landed elsewhere.
    virtual void shotMissed() = 0;
    // Its own fire ball landed (on the ground, a wall or the unicorn).
    virtual void attackLanded() = 0;
    // The effect made where it or its fire strikes the unicorn.
    virtual const engine::Template& strikeEffect() const = 0;
};

}  // namespace starmane
