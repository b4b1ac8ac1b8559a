#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"

#include <optional>

namespace engine {
class Animator;
class RigidBody;
class SceneObject;
}  // namespace engine

namespace starmane {

// The run bonus levels' unicorn: runs forward (towards −z) while the run button is held,
// slides sideways by dragging, goes back to the last checkpoint when it hits a hurdle, picks
// up gems, and at the finish either runs to the chest box (Run) or flies a ballistic arc to the
// landing spot the feathers earned (Hurdle), rolls there and celebrates.
class PlayerController : public engine::Component {
  public:
    static inline engine::SingletonSlot<PlayerController> instance;

    enum class level { Run = 0, Hurdle = 1 };

    engine::Handle<engine::RigidBody> rb;
    engine::Handle<engine::Animator> anim;
    level SelectLevel = level::Run;
    bool isrun = false;
    bool isdragging = false;
    bool isEnding = false;
    bool isRolling = false;
    bool isFlying = false;
    bool islanding = false;
    float firingAngle = 45.f;
    float gravity = 9.8f;
    bool ReturnToSpwanPoint = false;
    engine::Handle<engine::SceneObject> ChestBox;
    int collisionCount = 0;
    // What the flight moves: the unicorn itself unless set.
    engine::Handle<engine::SceneObject> Projectile;
    float Speed = 8.f;       // metres per second forward
    float InputSpeed = 1.f;  // metres per second per pixel of sideways drag per frame
    engine::Template pickEffect;
    engine::Template gemCollectEffect;
    engine::Template Confetti;
    engine::Handle<engine::SceneObject> Splash;
    engine::Handle<engine::SceneObject> Trial;
    engine::Handle<engine::SceneObject> MoveButton;
    engine::Handle<engine::SceneObject> PlayerCam;
    engine::Handle<engine::SceneObject> FlyingCam;
    engine::Handle<engine::SceneObject> RightCam;
    engine::Handle<engine::SceneObject> LeftCam;
    engine::Handle<engine::SceneObject> LevelEndingCam;
    engine::Handle<engine::SceneObject> LevelEndingCamCloser;
    engine::Handle<engine::SceneObject> FrontCam;

    // The run button: pressed, released, dragged sideways by `pixels` this frame.
    void up();
    void stop();
    void draging(float pixels);

    // Where a hurdle sends the runner: the last checkpoint, or where it started before any.
    engine::Vec3 returnPoint() const;
    // The flight multiplier's landing spot and rolling spot (null without a flying manager or
    // landing spots).
    engine::SceneObject* landingSpot() const;
    engine::SceneObject* rollingSpot() const;
    bool flightUnderWay() const { return flight_.running(); }
    bool celebrated() const { return celebrated_; }

    void created() override;
    void started() override;
    void physicsStep() override;
    void frame() override;
    void collisionEnter(engine::SceneObject& other) override;
    void triggerEnter(engine::SceneObject& other) override;

  private:
    void setAnimatorBool(const char* name, bool value);
    void show(const engine::Handle<engine::SceneObject>& object, bool visible);
    engine::SceneObject* moveButton() const;
    engine::Transform& flown();
    void hitHurdle();
    void takeGem(engine::SceneObject& gem);
    void reachEnding();
    void returnToCheckpoint(float seconds);
    void runToChest(float seconds);
    void roll(float seconds);
    void arriveAtChest();
    void makeCurrentPlayer();
    void spawnConfetti();
    void destroyLater(const char* name, double seconds);

    engine::Sequence flight();
    engine::Sequence chestOpening(double delay);
    engine::Sequence hitAnimation();
    engine::Sequence celebration(double delay);
    engine::Sequence flyingCelebration(double delay);
    engine::Sequence removeFeathers();
    engine::Sequence switchToFlyingCam();
    engine::Sequence closerEndingCam();

    engine::Vec3 start_{0.f};
    float pendingDrag_ = 0.f;
    bool endingReached_ = false;
    bool celebrated_ = false;
    engine::SequenceHandle flight_;
    engine::SequenceHandle Removefeather;
    engine::Handle<engine::SceneObject> starDust_;
};

}  // namespace starmane
