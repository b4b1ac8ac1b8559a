#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include <vector>

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace starmane {

// A course runner: the obstacle run's copy of the unicorn, or a race's rival. Its agent heads
// for the course points one after the other, running only while `ContinueRun` is held; the
// first advance targets point 0 and reaching the second-to-last point ends the course (the
// last point only gives the way on). A cannon ball that hits it costs one health bit and sends
// it back to the save point of the stretch it was on.
class ChasePath : public engine::Component {
  public:
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Animator> unicorn;
    std::vector<engine::Handle<engine::SceneObject>> paths;
    // One per course point: where the runner stands again after a hit on the way to it.
    std::vector<engine::Handle<engine::SceneObject>> SavePoints;
    int i = 0;
    float pointDistance = 1.5f;
    float speed = 6.f;
    bool RaceStart = false;
    bool ContinueRun = false;
    bool EndGame = false;
    // The run control, hidden while the runner recovers and at the end.
    engine::Handle<engine::SceneObject> Control;
    engine::Handle<engine::SceneObject> tut;
    engine::Template HitVFX;
    engine::Template SpawnVFX;
    // Seconds from a hit to standing at the save point, and from there to the run control
    // answering again.
    float hitRecovery = 0.7f;
    float controlDelay = 0.5f;

    void ContinueRunCall();
    void StopContinueRunCall();
    // A rival crossing the finish line: its agent's way is cut for a moment, then it runs on.
    void StopRunning();
    void NextDestination();

    // Cannons fire only while this is set: not during a recovery, not after the course.
    bool AttackOn() const { return attackOn_; }
    bool recovering() const { return recovering_; }
    // The point the runner heads for; null before the start and after the end.
    engine::SceneObject* target() const;

    void started() override;
    void frame() override;
    void collisionEnter(engine::SceneObject& other) override;

  private:
    bool courseIsSound() const;
    void halt();
    void endCourse();
    void takeHit(engine::SceneObject& by);
    engine::Sequence recover();
    engine::Sequence endSequence();
    void setMagnitude(float value);
    void setSpeed(float value);

    bool attackOn_ = false;
    bool recovering_ = false;
};

}  // namespace starmane
