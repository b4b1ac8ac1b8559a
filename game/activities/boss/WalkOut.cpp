/*
 * Takes the unicorn from the beaten boss to the won act. takeOver() places it and starts moveit(),
 * which fades the screen, opens the door and sets Move after 0.2 + 1.5 = 1.7 seconds. From then on
 * frame() moves the unicorn toward PlayerEndingPos until it is near, clears Move and starts
 * actEnd(), which records the win and celebrates.
 */
#include "game/activities/boss/WalkOut.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "game/activities/boss/BossFight.h"
#include "game/activities/boss/BossNames.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/CutScenesManager.h"

#include <algorithm>
#include <utility>

namespace starmane {
namespace {

namespace names = boss_names;

// A share of the remaining distance per second, not a speed: 10 units away, a frame of 0.1 seconds
// moves 0.3 units, and the steps shrink with the gap. That is why kArrived ends the walk one unit
// short.
constexpr float kWalkRate = 0.3f;
constexpr float kArrived = 1.f;

}  // namespace

void WalkOut::takeOver(engine::Handle<engine::SceneObject> unicorn,
                       const engine::Handle<engine::SceneObject>& exitBlock) {
    Player = std::move(unicorn);
    if (Player && PlayerPos) Player->transform().setPosition(PlayerPos->transform().position());
    if (Player && PlayerEndingPos)
        faceFlat(Player->transform(), PlayerEndingPos->transform().position());
    if (exitBlock) {
        for (auto* volume : exitBlock->getComponents<engine::Collider>()) volume->setEnabled(false);
    }
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) {
        cameras->SetUpCamera(EndingCamPos.get());
    }
    movetodest();
}

void WalkOut::movetodest() {
    startSequence(moveit());
}

engine::Sequence WalkOut::moveit() {
    if (Player && PlayerPos) {
        // Repeated from takeOver(), so that a direct call of movetodest() also starts from
        // PlayerPos.
        Player->transform().setPosition(PlayerPos->transform().position());
        if (auto* body = Player->getComponent<engine::RigidBody>()) {
            // Keeps contacts from tipping the unicorn while frame() sets its facing.
            body->setConstraints(engine::FreezeRotation);
        }
    }
    co_await engine::wait(0.2);
    if (CutScenesManager* cameras = CutScenesManager::instance.get()) cameras->FadeOutScreen();
    if (DoorHandle) {
        // The door swings open on its hinge.
        engine::tween::Tweens::install(engine()).rotateLocal(
            *DoorHandle, engine::fromEulerDegrees({0.f, 100.f, 0.f}), 1.5f);
    }
    // As long as the door's swing, so the walk starts when the door stands open.
    co_await engine::wait(1.5);
    Move = true;
    co_await engine::wait(1.5);
}

void WalkOut::frame() {
    if (!Move || !Player || !PlayerEndingPos) return;
    engine::Transform& walker = Player->transform();
    const engine::Vec3 at = walker.position();
    const engine::Vec3 end = PlayerEndingPos->transform().position();
    // In the horizontal plane: the way out may lie higher or lower than the arena.
    const engine::Vec3 target{end.x, at.y, end.z};
    faceFlat(walker, end);
    ActivityContext* context = ActivityContext::of(*this);
    if (context) context->playAnimation(names::IdleWalk);
    walker.setPosition(
        glm::mix(at, target, std::clamp(engine().time().delta() * kWalkRate, 0.f, 1.f)));
    if (glm::length(target - walker.position()) > kArrived) return;
    // Cleared before the ending starts, so one walk starts it once.
    Move = false;
    if (context) context->playAnimation(names::Idle2);
    startSequence(actEnd());
}

engine::Sequence WalkOut::actEnd() {
    ActivityContext* found = ActivityContext::of(*this);
    const auto context = found ? engine::handleTo(*found) : engine::Handle<ActivityContext>();
    // Without an act nothing is marked finished; with one, finished_ keeps a second walk from
    // recording a second win.
    if (!context || finished_) co_return;
    finished_ = true;
    context->recordWin();
    context->playAnimation(names::End);
    co_await engine::wait(1.0);
    // The act may go away during a wait, so the handle is tested again after each one.
    if (context) context->playAnimation(names::Celebrate);
    co_await engine::wait(1.0);
    if (context) context->celebrate("");
    co_await engine::nextFrame();
}

}  // namespace starmane
