#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Pointer.h"

namespace engine {
class RigidBody;
}

namespace starmane {

class ActivityContext;
class BallShootCode;

// A swipe is never shorter than one frame of the game's 60, so a tap kicks hard but finitely.
inline constexpr float kShortestSwipe = 1.f / 60.f;

// The kick of a swipe, in the kicking spot's frame (x right, y up, z toward the targets):
// `direction` is the press point minus the release point in reference units with y up, over
// `seconds`. Quicker swipes kick harder forward, the length upward lifts, the slant turns it.
engine::Vec3 kickImpulse(engine::Vec2 direction, float seconds, const engine::Vec3& forces);

// The swipe area of the shooting game: a press and a release on it make one kick of the ball.
// Positions are read in the UI's reference units, so a window of any size kicks the same.
class SwipeScreen : public engine::Component, public engine::ui::PointerHandler {
  public:
    engine::Handle<engine::SceneObject> swipetut;
    engine::Template HitVFX;
    engine::Handle<BallShootCode> ballShootCode;
    // The act it is part of: the area sits on the HUD, outside the act's content.
    engine::Handle<ActivityContext> context;
    engine::Handle<engine::RigidBody> rb;
    // A shot is under way: presses and releases wait for it.
    bool shootLock = false;
    engine::Vec2 startPos{0.f};
    engine::Vec2 endPos{0.f};
    engine::Vec2 direction{0.f};
    double touchTimeStart = 0.0;
    double touchTimeFinish = 0.0;
    float timeInterval = 0.f;
    float throwForceInX = 1.f;
    float throwForceInY = 1.f;
    float throwForceInZ = 50.f;
    // From the release to the kick, as the unicorn's kick lands.
    float syncTime = 0.f;

    void MouseDown(engine::Vec2 screenPoint);
    void MouseUp(engine::Vec2 screenPoint);
    // The next shot may be made.
    void unlock();

    void started() override;
    std::uint8_t pointerCapabilities() const override { return engine::ui::WantsPress; }
    void pointerDown(const engine::ui::PointerEvent& event) override { MouseDown(event.position); }
    void pointerUp(const engine::ui::PointerEvent& event) override { MouseUp(event.position); }

  private:
    engine::Vec2 toReference(engine::Vec2 screenPoint) const;
    void ShootBall();

    bool pressed_ = false;
    bool released_ = false;
};

}  // namespace starmane
