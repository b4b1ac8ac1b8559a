#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

#include <optional>

namespace engine {
class RigidBody;
}

namespace starmane {

// The throw of a launch: its start velocity and how long it flies.
struct LaunchArc {
    engine::Vec3 velocity{0.f};
    float flightTime = 0.f;
};

// The arc that rises `h` above its start and comes down on a point `displacement` away under a
// world gravity of `gravity` (negative, up the y axis). None when no such arc exists: gravity not
// pulling down, no rise, or the point higher than the peak.
std::optional<LaunchArc> launchArc(const engine::Vec3& displacement, float h, float gravity);

// A body held by something (the unicorn's mouth, a catcher): it follows its holder and touches
// nothing.
void holdBody(engine::RigidBody& body, engine::SceneObject& holder, const engine::Vec3& position,
              const engine::Quat& rotation);

// Throws a carried body along a high arc that lands on the target. Off until a throwing spot
// arms it with what to throw and where; then the throw button or the space key launches it,
// once per arming.
class BallLauncher : public engine::Component {
  public:
    engine::Handle<engine::RigidBody> ball;
    engine::Handle<engine::SceneObject> target;
    // The arc's peak above the ball's start, and the world's gravity while it flies.
    float h = 25.f;
    float gravity = -18.f;
    // Raised as a ball leaves.
    engine::Event<> thrown;

    void arm(engine::RigidBody& body, engine::SceneObject& aimAt);
    bool armed() const { return armed_; }
    // Throws the ball at the target; false (nothing thrown, nothing spent) when not armed or
    // when no arc reaches the target from where the ball is.
    bool Launch();

    void started() override;

  private:
    bool armed_ = false;
};

}  // namespace starmane
