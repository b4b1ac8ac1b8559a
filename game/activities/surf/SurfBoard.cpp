/*
 * Carries the unicorn along a course of points on a navigation agent. Starting hands the unicorn
 * over to the board and sends the agent to point 0; each frame then checks the remaining distance,
 * and an arrival moves the index on and either heads for the next point or ends the ride. The stop
 * flag marks that end both for the frame check and for a crash recovery still waiting, which then
 * leaves speed and sound alone.
 */
#include "game/activities/surf/SurfBoard.h"

#include "engine/animation/Animator.h"
#include "engine/character/ThirdPersonCharacter.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/surf/SurfNames.h"
#include "game/level/HUDScript.h"
#include "game/unicorn/Stats.h"
#include "game/unicorn/StoryUnicorn.h"
#include "game/unicorn/vThirdPersonCamera2.h"

namespace starmane {
namespace {

namespace names = surf_names;

void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

template <class T>
void switchOff(engine::SceneObject& unicorn) {
    if (auto* part = unicorn.getComponent<T>()) part->setEnabled(false);
}

}  // namespace

void SurfBoard::started() {
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) return;
    context->stopPlayerControls();
    context->showMiniMap(false);
    context->begin();
    if (HUDScript* hud = context->hud(); hud && hud->ObjectiveBG) hud->ObjectiveBG->setActive(true);
    context->reportProgress(0.f);
    if (engine::SceneObject* unicorn = context->unicorn()) boardTheUnicorn(*unicorn);
    if (engine::NavMeshAgent* board = agent.get()) board->speed = speed;
    headFor(0);
    setShown(Vcam, true);
}

// The unicorn stands on the board: its own moves, input and fighting are off while it rides.
void SurfBoard::boardTheUnicorn(engine::SceneObject& unicorn) {
    Player = unicorn.handle();
    if (auto* animator = unicorn.getComponent<engine::Animator>()) {
        animator->setFloat(chase_names::InputMagnitude.name, 0.f);
        animator->play(names::Idle.name);
    }
    switchOff<engine::ThirdPersonCharacter>(unicorn);
    switchOff<StoryUnicorn>(unicorn);
    switchOff<Stats>(unicorn);
    if (!Parent) return;
    // Parented first, because the stand's local pose is copied as it is and so is read relative to
    // Parent.
    unicorn.transform().setParent(&Parent->transform(), false);
    if (const engine::SceneObject* stand = PlayeStandPosition.get()) {
        const engine::Transform& pose = stand->transform();
        unicorn.transform().setLocalPosition(pose.localPosition());
        unicorn.transform().setLocalRotation(pose.localRotation());
        unicorn.transform().setLocalScale(pose.localScale());
    }
}

void SurfBoard::headFor(int point) {
    if (point < 0 || point >= static_cast<int>(paths.size())) return;
    const engine::SceneObject* target = paths[static_cast<std::size_t>(point)].get();
    if (!target) {
        engine::log::error("surf board '{}' has no course point {}", object().name(), point);
        return;
    }
    if (engine::NavMeshAgent* board = agent.get())
        board->setDestination(target->transform().position());
}

void SurfBoard::frame() {
    const engine::NavMeshAgent* board = agent.get();
    if (stop || !board) return;
    // A path still being planned reads no remaining distance: it would skip points.
    if (board->pathPending() || !board->hasPath()) return;
    if (board->remainingDistance() <= pointDistance) advance();
}

void SurfBoard::advance() {
    // The index moves on before it is compared: with 3 points, arrivals make it 1 and 2, which
    // head on, then 3, which ends the ride. The last point counts as an objective step too.
    ++i;
    ActivityContext* context = ActivityContext::of(*this);
    if (context) context->advanceObjective(static_cast<int>(paths.size()));
    if (i < static_cast<int>(paths.size())) {
        headFor(i);
        return;
    }
    // Set before the sequence starts, so frame() cannot advance again while the ending plays.
    stop = true;
    startSequence(endRide());
}

engine::Sequence SurfBoard::endRide() {
    setShown(SurfControls, false);
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) co_return;
    context->stopLoop(names::Surf);
    context->recordWin();
    setShown(Vcam, false);
    // The follow camera swings in behind the unicorn for the celebration.
    if (auto* follow = vThirdPersonCamera2::instance(object().scene()); follow && Player)
        follow->SetMainTarget(Player.get());
    co_await engine::wait(0.3);
    // Looked up afresh, since the context may have changed during the wait.
    if (ActivityContext* act = ActivityContext::of(*this)) act->celebrate("");
}

bool SurfBoard::halted() const {
    return restart_.running();
}

void SurfBoard::ContinueSurfCaller() {
    // A call during a halt drops the pending restart and begins the wait anew: with 3 seconds
    // each, a second crash 2 seconds in lets the board ride on 5 seconds after the first. This
    // only gives the speed back; bringing the board to a halt is left to the caller.
    stopSequence(restart_);
    restart_ = startSequence(engine::after(crashSeconds, [this] {
        if (ActivityContext* context = ActivityContext::of(*this); context && !stop)
            context->playLoop(names::Surf);
        if (engine::NavMeshAgent* board = agent.get(); board && !stop) board->speed = speed;
    }));
}

}  // namespace starmane
