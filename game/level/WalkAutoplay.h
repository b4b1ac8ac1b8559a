#pragma once

#include "engine/core/Math.h"
#include "game/autoplay/AutoplayStrategy.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace starmane::autoplay {

// The on-screen move stick as the bot holds it: one push (x right, y forward) at a time, let go
// when done.
class StickHold {
  public:
    // Holds the shown stick at `push`; false (saying why in trouble()) when it cannot.
    bool hold(engine::Scene& scene, engine::Vec2 push);
    void release(engine::Scene& scene);
    const std::string& trouble() const { return trouble_; }

  private:
    std::string path_;
    std::string trouble_;
};

// "Forward" as the player's unicorn reads a push of the stick: its camera's, flat or not.
engine::Vec3 stickForward(const engine::Scene& scene);

// Where a walk goes now, or null when it has nowhere to go.
using DestinationFinder = std::function<engine::SceneObject*(engine::Scene&)>;

// Walks the unicorn (the "Player" with its controls on) to a destination by holding the
// on-screen joystick along the navmesh path, straight at it when there is no navmesh; when the
// unicorn stops getting anywhere it jumps, then steps aside. The plain walk heads for the act's
// destination marker; activities reached on foot reuse it with their own destination.
class WalkAutoplay : public AutoplayStrategy {
  public:
    WalkAutoplay(std::string name, DestinationFinder destination);

    std::string_view name() const override { return name_; }
    bool applies(engine::Scene& scene) override;
    void act(engine::Scene& scene, float seconds) override;
    void stop(engine::Scene& scene) override;
    double progress(engine::Scene& scene) const override;
    std::string trouble() const override { return trouble_; }

    // The joystick push (x right, y forward) that moves a character whose "forward" is the
    // camera's flattened forward along `direction`, at full stick.
    static engine::Vec2 stickFor(const engine::Vec3& direction, const engine::Vec3& cameraForward);

  private:
    void plan(engine::Scene& scene, const engine::Vec3& from, const engine::Vec3& to);
    engine::Vec3 nextCorner(const engine::Vec3& from);
    engine::Vec2 unstick(engine::Scene& scene, const engine::Vec3& at, float seconds,
                         engine::Vec2 push);
    void hold(engine::Scene& scene, engine::Vec2 push);
    void releaseJump(engine::Scene& scene);

    std::string name_;
    DestinationFinder destination_;
    StickHold stick_;
    std::vector<engine::Vec3> corners_;
    std::size_t corner_ = 0;
    float sincePlan_ = 1e6f;
    // Stuck check: where the unicorn stood a while ago, and what was tried since.
    engine::Vec3 checkpoint_{0.f};
    float sinceCheckpoint_ = 0.f;
    int attempts_ = 0;
    float sidestep_ = 0.f;
    bool jumpHeld_ = false;
    std::string trouble_;
};

// The plain walk to the act's destination marker.
StrategyPointer walkAutoplay();

}  // namespace starmane::autoplay
