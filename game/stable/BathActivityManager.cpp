/*
 * Leads the bath unicorn round its wander points as a state machine. ChangeBathState stops the
 * running sequence and then either moves on to another state at once or starts a sequence that
 * ends by calling ChangeBathState again. Walking has no timer: it lasts until the point's trigger
 * asks for the action state. The per-frame work is limited to turning the body while StartRotate
 * is set. FinishBath breaks the loop by entering OFF, then reports to the hub and the side
 * activity.
 */
#include "game/stable/BathActivityManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/level/GameManagerScript.h"
#include "game/stable/MoveTarget.h"
#include "game/stable/SideActivityManager.h"

#include <algorithm>
#include <cmath>

namespace starmane {
namespace {

void show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (auto* target = object.get()) target->setActive(shown);
}

// The direction from `from` to `to` on the ground; zero when they stand on the same spot.
engine::Vec3 flatDirection(const engine::Vec3& from, const engine::Vec3& to) {
    engine::Vec3 away = to - from;
    away.y = 0.f;
    const float length = glm::length(away);
    // Dividing by a length near zero would give a meaningless direction, so callers get a zero
    // vector and test for it.
    return length > 1e-4f ? away / length : engine::Vec3(0.f);
}

}  // namespace

engine::ContentNames BathActivityManager::declaredNames() {
    engine::ContentNames names{"the bath", {}};
    for (const engine::ParameterName parameter : {Walk, PerformAction, BlendAction}) {
        engine::ContentName name = parameter.declared();
        name.animator = std::string(AnimatorName);
        names.add(std::move(name));
    }
    return names;
}

void BathActivityManager::created() {
    Instance.replace(*this);
}

void BathActivityManager::destroyed() {
    Instance.release(*this);
}

void BathActivityManager::started() {
    if (DestinationPoint.empty()) {
        // A content fault: the unicorn would have nowhere to go.
        engine::log::error("the bath has no wander points");
        // OFF starts no sequence and clears StartRotate, so frame() has nothing to do.
        ChangeBathState(PlayerBathStates::OFF);
        return;
    }
    ChangeBathState(PlayerBathStates::IDLE);
}

engine::Animator* BathActivityManager::animator() const {
    engine::SceneObject* unicorn = Unicorn.get();
    return unicorn ? unicorn->getComponent<engine::Animator>() : nullptr;
}

engine::SceneObject* BathActivityManager::destination() const {
    if (PointNo < 0 || PointNo >= static_cast<int>(DestinationPoint.size())) return nullptr;
    return DestinationPoint[static_cast<std::size_t>(PointNo)].get();
}

// --- states ---------------------------------------------------------------------------------

void BathActivityManager::ChangeBathState(PlayerBathStates playerState) {
    // rotating() and action() make this call as their last step, so the sequence stopped here can
    // be the caller itself. Nothing that matters may follow the call in them.
    stopSequence(running_);
    running_ = {};
    State = playerState;
    switch (playerState) {
        case PlayerBathStates::IDLE:
            // A rest that moves on at once: no sequence of its own, so the one the next state
            // starts is the one kept as running.
            if (engine::Animator* moves = animator()) moves->setFloat(BlendAction.name, 0.f);
            ChangeBathState(PlayerBathStates::GET_NEW_DESTINATION);
            break;
        case PlayerBathStates::GET_NEW_DESTINATION: {
            const int points = static_cast<int>(DestinationPoint.size());
            if (points == 0) return;
            // The number advances before the walk, so with three points and PointNo at 0 the order
            // is 1, 2, 0. A single point gives (0 + 1) % 1 = 0 and is visited again and again.
            PointNo = (PointNo + 1) % points;
            ChangeBathState(PlayerBathStates::ROTATE_TOWARDS_DESTINATION);
            break;
        }
        case PlayerBathStates::ROTATE_TOWARDS_DESTINATION:
            running_ = startSequence(rotating());
            break;
        case PlayerBathStates::WALK_TOWARDS_DESTINATION:
            StartRotate = false;
            if (engine::Animator* moves = animator()) moves->setTrigger(Walk.name);
            if (engine::SceneObject* unicorn = Unicorn.get(); unicorn && destination()) {
                const engine::Vec3 from = unicorn->transform().position();
                const engine::Vec3 ahead =
                    flatDirection(from, destination()->transform().position());
                // The timed turn can fall short: at 1 radian per second for one second it covers
                // about 57 degrees. Looking straight along the path removes the rest, so the walk
                // starts towards the point.
                if (glm::length(ahead) > 0.f) unicorn->transform().lookAt(from + ahead);
            }
            break;
        case PlayerBathStates::ACTION_ON_REACHING_DESTINATION:
            running_ = startSequence(action());
            break;
        case PlayerBathStates::OFF:
            StartRotate = false;
            break;
    }
}

engine::Sequence BathActivityManager::rotating() {
    StartRotate = true;
    // The point hid itself when it was last reached. It has to be active again, because entering
    // its trigger is what ends the walk.
    if (engine::SceneObject* point = destination()) point->setActive(true);
    co_await engine::wait(TurnSeconds);
    ChangeBathState(PlayerBathStates::WALK_TOWARDS_DESTINATION);
}

engine::Sequence BathActivityManager::action() {
    StartRotate = false;
    if (engine::Animator* moves = animator()) moves->setTrigger(PerformAction.name);
    // Chosen now but given to the animator only after BlendDelay, so the blend keeps IDLE's 0 for
    // the first second. The whole state lasts 1 + 3 = 4 seconds.
    ActionBlendValue = static_cast<float>(engine().random().range(1, 4));
    co_await engine::wait(BlendDelay);
    if (engine::Animator* moves = animator()) moves->setFloat(BlendAction.name, ActionBlendValue);
    co_await engine::wait(ActionSeconds);
    ChangeBathState(PlayerBathStates::IDLE);
}

void BathActivityManager::frame() {
    if (StartRotate) turnTowardsDestination(engine().time().delta());
}

void BathActivityManager::turnTowardsDestination(float seconds) {
    engine::SceneObject* unicorn = Unicorn.get();
    engine::SceneObject* point = destination();
    if (!unicorn || !point) return;
    engine::Transform& body = unicorn->transform();
    const engine::Vec3 wanted = flatDirection(body.position(), point->transform().position());
    engine::Vec3 facing = body.forward();
    facing.y = 0.f;
    // Standing on the point, or facing straight up or down, leaves no direction on the ground to
    // turn to or from, and normalizing would divide by zero.
    if (glm::length(wanted) <= 0.f || glm::length(facing) <= 1e-4f) return;
    facing = glm::normalize(facing);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    const float angle = std::acos(std::clamp(glm::dot(facing, wanted), -1.f, 1.f));
    // The smaller of the two stops the turn from overshooting: at speed 1, a frame of 0.02 s turns
    // 0.02 radians, and the last frame only what is left.
    const float step = std::min(angle, speed * seconds);
    if (step <= 0.f) return;
    // Turn about the vertical, the short way round.
    const float side = glm::cross(facing, wanted).y >= 0.f ? 1.f : -1.f;
    // Facing (0, 0, 1) with the point towards (1, 0, 0) gives a cross product with y = 1, so the
    // angle is positive and carries +z towards +x.
    const engine::Vec3 turned = glm::angleAxis(side * step, engine::axis::up) * facing;
    body.lookAt(body.position() + turned);
}

// --- the end --------------------------------------------------------------------------------

void BathActivityManager::FinishBath() {
    if (FinishBathActivity) return;
    show(PlayerStinkyParticle, false);
    show(PlayerFliesParticle, false);
    if (MoveTarget* hose = WaterNozelInputController.get()) hose->CloseUserControls();
    show(PlayerSparklingParticle, true);
    FinishBathActivity = true;
    // The clean unicorn stops where it is and shows itself off.
    ChangeBathState(PlayerBathStates::OFF);
    // Comes after OFF has stopped the running turn or action, whose later steps would otherwise
    // change the blend or start another walk during the pose.
    if (engine::Animator* moves = animator()) moves->setTrigger(PerformAction.name);
    if (GameManagerScript* hub = GameManagerScript::instance.get()) {
        if (engine::SceneObject* unicorn = Unicorn.get()) hub->currentPlayer = unicorn->handle();
    }
    if (SideActivityManager* side = SideActivityManager::Instance.get()) {
        side->FinishSideActivity();
    }
}

}  // namespace starmane
