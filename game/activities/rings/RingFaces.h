#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace starmane {

class ItemsCollector;

// A ring's green face: the unicorn passing through it takes the ring it belongs to.
class GreenRingScript : public engine::Component {
  public:
    // Its own ring (a pickup made later, a key or a fruit, is never taken in its place).
    engine::Handle<ItemsCollector> ring;
    engine::Template pickEffect;

    void triggerEnter(engine::SceneObject& other) override;
};

// A ring's red face: the unicorn bumping into it loses a health bit.
class RedRingScript : public engine::Component {
  public:
    engine::Template pickEffect;

    void collisionEnter(engine::SceneObject& other) override { bump(other); }
    // The face's bump zone, just around its solid disc.
    void triggerEnter(engine::SceneObject& other) override { bump(other); }

  private:
    void bump(engine::SceneObject& other);
};

}  // namespace starmane
