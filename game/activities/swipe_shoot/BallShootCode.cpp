/*
 * Runs the rounds of the shooting game. Targets report hits through targetHit(), and the swipe
 * area calls CallResetShoot() after each kick. When the wait ends, the count decides between
 * putting the ball back with the area unlocked, and the win sequence, which leaves the area
 * locked.
 */
#include "game/activities/swipe_shoot/BallShootCode.h"

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/swipe_shoot/SwipeScreen.h"
#include "game/activities/swipe_shoot/SwipeShootNames.h"
#include "game/level/CutScenesManager.h"
#include "game/level/HUDScript.h"

namespace starmane {
namespace {

namespace names = swipe_shoot_names;

void show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void BallShootCode::started() {
    counter_ = 0;
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) return;
    context->stopPlayerControls();
    if (CutScenesManager* cameras = CutScenesManager::instance.get())
        cameras->SetUpCameraDirect(CamPosition.get());
    if (HUDScript* hud = context->hud()) show(hud->ObjectiveBG, true);
    context->reportProgress(0.f);
    context->showMiniMap(false);
    context->begin();
}

// Only counts and gives feedback; the win is decided in ResetShoot(), so hits later in the same
// shot still count.
void BallShootCode::targetHit() {
    ++counter_;
    if (ActivityContext* context = ActivityContext::of(*this)) {
        context->advanceObjective(TargetHits);
        context->playSound(names::BarFill);
        context->playSound(names::Hit);
    }
}

void BallShootCode::CallResetShoot() {
    startSequence(ResetShoot());
}

engine::Sequence BallShootCode::ResetShoot() {
    co_await engine::wait(NextShootTime);
    if (won_) co_return;
    // At least, not exactly: one shot may take the count from 4 to 6 when 5 are needed.
    if (counter_ >= TargetHits) {
        won_ = true;
        startSequence(Win());
        co_return;
    }
    // The ball must be in place before the area unlocks, or a new swipe could kick it from where
    // it landed.
    putBallBack();
    if (swipeScreen) swipeScreen->unlock();
}

// Back where it was kicked from, in the world: the spot's pose, whatever its parent.
void BallShootCode::putBallBack() {
    if (!Ball || !BallPosition) return;
    engine::Transform& ball = Ball->transform();
    // The first child is shown again by the swipe area at the next release.
    if (ball.childCount() > 0) ball.child(0).object().setActive(false);
    if (auto* body = Ball->getComponent<engine::RigidBody>()) {
        body->setVelocity(engine::Vec3(0.f));
        body->setAngularVelocity(engine::Vec3(0.f));
        // Kinematic, the ball rests on its spot until the next kick makes it dynamic.
        body->setKinematic(true);
    }
    const engine::Transform& spot = BallPosition->transform();
    ball.setPositionAndRotation(spot.position(), spot.rotation());
}

engine::Sequence BallShootCode::Win() {
    ActivityContext* context = ActivityContext::of(*this);
    if (!context) co_return;
    // The act may be gone after a wait, so the handle is checked again instead of keeping the raw
    // pointer.
    const auto act = engine::handleTo(*context);
    context->showHudPart(names::SwipeArea, false);
    context->recordWin();
    context->stopPlayerControls();
    context->playAnimation(names::Celebrate);
    co_await engine::wait(0.3);
    if (act) act->playSound(names::Neigh);
    co_await engine::wait(1.2);
    if (!act) co_return;
    if (HUDScript* hud = act->hud()) show(hud->ObjectiveBG, false);
    act->celebrate(ActStatement);
}

}  // namespace starmane
