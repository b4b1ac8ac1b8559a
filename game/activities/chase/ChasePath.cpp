/*
 * Drives a navigation agent from course point to course point and turns hits and the finish into
 * timed sequences. frame() polls the agent: it sets the run cycle and the speed, then calls
 * NextDestination() once the current point is near. Hits arrive through collisionEnter() and
 * takeHit(), which halts the runner and leaves recover() to move it and set it going again.
 * RaceStart and EndGame gate both paths. started() picks the first point but leaves RaceStart
 * alone, so other code has to set it before the runner moves.
 */
#include "game/activities/chase/ChasePath.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/activities/chase/ChaseNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/HUDScript.h"
#include "game/state/GameConstants.h"

namespace starmane {
namespace {

namespace names = chase_names;

// Below this speed over the ground the run cycle rests.
constexpr float kRunningSpeed = 0.5f;
constexpr float kRunMagnitude = 0.8f;

void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

engine::SceneObject* ChasePath::target() const {
    // `i` counts from 1 while the list counts from 0: with i at 2 the runner heads for paths[1].
    // An i of 0 means no point has been chosen yet.
    if (EndGame || i < 1 || i > static_cast<int>(paths.size())) return nullptr;
    return paths[static_cast<std::size_t>(i - 1)].get();
}

void ChasePath::ContinueRunCall() {
    // Only the flag changes here. frame() turns it into agent speed, so a press during a halt
    // moves nothing until RaceStart is set again.
    ContinueRun = true;
    setShown(tut, false);
}

void ChasePath::StopContinueRunCall() {
    ContinueRun = false;
    setShown(tut, true);
}

void ChasePath::StopRunning() {
    // A warp in place drops the agent's velocity; it keeps its course and speeds up again.
    if (engine::NavMeshAgent* walker = agent.get()) walker->warp(transform().position());
}

bool ChasePath::courseIsSound() const {
    // Two points are the least that leave one to run to, since the last is not headed for.
    // recover() uses one index for both lists, hence the equal sizes.
    if (paths.size() >= 2 && SavePoints.size() == paths.size()) return true;
    engine::log::error(
        "course runner '{}' needs two course points or more and one save point "
        "each (has {} and {}); it does not run",
        object().name(), paths.size(), SavePoints.size());
    return false;
}

void ChasePath::started() {
    if (!courseIsSound()) {
        setEnabled(false);
        return;
    }
    attackOn_ = true;
    i = 0;
    NextDestination();
}

void ChasePath::NextDestination() {
    ++i;
    // With 4 points, i goes through 1, 2 and 3 for paths[0] to paths[2]; reaching paths[2] makes
    // it 4 and ends the course. The EndGame test keeps a further call from ending it twice.
    if (i >= static_cast<int>(paths.size())) {
        if (!EndGame) endCourse();
        return;
    }
    engine::NavMeshAgent* walker = agent.get();
    if (engine::SceneObject* point = target(); walker && point)
        walker->setDestination(point->transform().position());
}

void ChasePath::frame() {
    if (!RaceStart || EndGame) return;
    const engine::NavMeshAgent* walker = agent.get();
    if (!walker) return;
    const engine::Vec3 velocity = walker->velocity();
    // Height is left out, so vertical speed alone does not start the run cycle.
    const float overGround = glm::length(engine::Vec2(velocity.x, velocity.z));
    setMagnitude(overGround < kRunningSpeed ? 0.f : kRunMagnitude);
    // Written on each running frame, so letting go of the run control stops the runner while the
    // agent keeps its destination.
    setSpeed(ContinueRun ? speed : 0.f);
    // A path still being planned reads no remaining distance: it would skip points.
    if (walker->pathPending() || !walker->hasPath()) return;
    if (walker->remainingDistance() <= pointDistance) NextDestination();
}

void ChasePath::halt() {
    RaceStart = false;
    setMagnitude(0.f);
    setSpeed(0.f);
}

void ChasePath::endCourse() {
    // Halting comes before the act is asked, so the runner stops even without an act or when the
    // act is already won.
    halt();
    EndGame = true;
    attackOn_ = false;
    // The first end of the act wins it; a runner that finishes after it only stops.
    ActivityContext* context = ActivityContext::of(*this);
    if (!context || context->won()) return;
    context->recordWin();
    startSequence(endSequence());
}

engine::Sequence ChasePath::endSequence() {
    // This call clears ContinueRun but also shows `tut`, so the hide has to follow it.
    StopContinueRunCall();
    setShown(tut, false);
    GameConstants::updateConstant(keys::ObstacleTut.name, 1);
    setShown(Control, false);
    if (engine::Animator* animator = unicorn.get()) animator->play(names::Celebrate.name);
    ActivityContext* context = ActivityContext::of(*this);
    if (context) context->celebrate("");
    co_await engine::wait(0.3);
    if (context) context->playSound(names::Neigh);
    co_await engine::wait(1.2);
    if (HUDScript* hud = context ? context->hud() : nullptr) hud->object().setActive(false);
    if (engine::Animator* animator = unicorn.get()) animator->setEnabled(false);
}

void ChasePath::collisionEnter(engine::SceneObject& other) {
    const bool ball = other.compareTag("CanonBall");
    if (!ball && !other.compareTag("Hit")) return;
    // One mishap, one cost: a ball that lands while the runner is still recovering is ignored.
    if (recovering_ || EndGame || !RaceStart || other.destroyPending()) return;
    takeHit(other);
    // Only a ball is used up. An object tagged Hit stays in the scene and can cost health again
    // after the recovery.
    if (ball) object().scene().destroy(other);
}

void ChasePath::takeHit(engine::SceneObject& by) {
    // Stays true until the last line of recover(), so the whole recovery, including the control
    // delay, ignores further hits.
    recovering_ = true;
    attackOn_ = false;
    ActivityContext* context = ActivityContext::of(*this);
    if (context) {
        context->takeHealthBit();
        context->playSound(names::Hit);
    }
    if (HitVFX) {
        object().scene().instantiate(HitVFX, by.transform().position(), engine::identityRotation());
    }
    if (engine::Animator* animator = unicorn.get()) animator->play(names::GetHit.name);
    setShown(Control, false);
    // Clearing RaceStart keeps frame() from writing speeds or advancing the course until recover()
    // sets it again.
    halt();
    startSequence(recover());
}

engine::Sequence ChasePath::recover() {
    co_await engine::wait(hitRecovery);
    // The same index target() uses: hit with i at 3, on the way to paths[2], the runner returns to
    // SavePoints[2]. If that handle is empty it recovers where it stands.
    const auto save = static_cast<std::size_t>(std::max(i - 1, 0));
    if (save < SavePoints.size() && SavePoints[save]) {
        const engine::Vec3 at = SavePoints[save]->transform().position();
        if (engine::NavMeshAgent* walker = agent.get()) {
            walker->warp(at);
        } else {
            transform().setPosition(at);
        }
        if (SpawnVFX) object().scene().instantiate(SpawnVFX, at, engine::identityRotation());
    }
    RaceStart = true;
    setShown(Control, true);
    co_await engine::wait(controlDelay);
    attackOn_ = true;
    // Drops a hold kept from before the hit or pressed during the delay; the runner then waits for
    // a new ContinueRunCall().
    ContinueRun = false;
    setMagnitude(0.f);
    setSpeed(0.f);
    recovering_ = false;
}

void ChasePath::setMagnitude(float value) {
    if (engine::Animator* animator = unicorn.get())
        animator->setFloat(names::InputMagnitude.name, value);
}

void ChasePath::setSpeed(float value) {
    if (engine::NavMeshAgent* walker = agent.get()) walker->speed = value;
}

}  // namespace starmane
