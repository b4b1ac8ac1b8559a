#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/activities/collect/PopTarget.h"
#include "game/unicorn/JumpCounter.h"

namespace starmane {

// What a pickup is.
enum class items { Rings, Gems, Hurdle, HideAndSeek, PopBaloon, SnowMan, Key, MagicalFruit };

// What takes the magic fruits the unicorn picks up (the bear fight's supply of shots).
class FruitSupply {
  public:
    virtual ~FruitSupply() = default;
    virtual void gotFruit() = 0;
};

// The general pickup of the collection acts, by what it is: a ring that turns green and red, a
// gem, a hurdle or a hidden friend the unicorn reaches, a balloon or snowman its face pops, a
// key, a magic fruit. Each counts once.
class ItemsCollector : public engine::Component, public PopSettings, public TargetReward {
  public:
    items SelectItem = items::Gems;
    // The ring's two faces: the red one blocks, the green one lets the unicorn through.
    engine::Handle<engine::SceneObject> Redring;
    engine::Handle<engine::SceneObject> greenring;
    float RingColorChangeTime = 3.f;

    // The unicorn passed through the ring's green face.
    void GreenCollision();
    void Pop() { popOnce(*this, *this); }

    bool taken() const { return taken_ || poplock; }
    // The ring shows its green face.
    bool green() const { return greenring && greenring->activeSelf(); }
    // Seconds until the ring changes face.
    float secondsToChange() const;

    void started() override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    engine::Sequence ringCycle();
    void showFace(bool greenFace);
    void takeKey();
    void takeFruit();

    bool taken_ = false;
    double faceShownAt_ = 0.0;
};

}  // namespace starmane
