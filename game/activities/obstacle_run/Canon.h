#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace starmane {

class ChasePath;

// A cannon beside the obstacle run's course: after `startTime` and then every
// `FireTimeInterval` seconds it fires a ball across the course, but only while its runner
// lets cannons fire (not while it recovers from a hit, not after the course).
class Canon : public engine::Component {
  public:
    engine::Template CanonBall;
    engine::Template Shootvfx;
    engine::Handle<engine::SceneObject> ShootingSpot;
    // The push along the spot's forward, per fixed step of the physics, on a ball of 1 kg.
    float force = 450.f;
    float startTime = 1.f;
    float FireTimeInterval = 2.5f;
    engine::Handle<ChasePath> runner;

    void FireCanon();
    // Game seconds until the next shot (whether or not it is made).
    float secondsToNextShot() const { return untilShot_; }
    // The velocity a ball leaves the spot with.
    engine::Vec3 launchVelocity() const;

    void started() override;
    void frame() override;

  private:
    float untilShot_ = 0.f;
};

// A cannon ball: it goes 2 s after it was made, wherever it is.
class CanonBall : public engine::Component {
  public:
    float lifetime = 2.f;
    void started() override;
};

}  // namespace starmane
