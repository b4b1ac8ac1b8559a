/*
 * Turns a press and a release into an impulse on the ball. MouseDown() records time and point,
 * MouseUp() derives the drag and locks the area, and ShootBall() applies the kick after syncTime.
 * The game object then waits out the shot and calls unlock(), which allows the next press.
 */
#include "game/activities/swipe_shoot/SwipeScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/swipe_shoot/BallShootCode.h"
#include "game/activities/swipe_shoot/SwipeShootNames.h"
#include "game/state/GameConstants.h"
#include "game/state/StoreKeys.h"

#include <algorithm>

namespace starmane {
namespace {

namespace names = swipe_shoot_names;

}  // namespace

// The sideways push depends on the slant, not the length, and the lift ignores time. For direction
// (-30,-40), 0.25 seconds and forces (1,1,50), the slant is -0.6 and the kick (2.4, 40, 200).
engine::Vec3 kickImpulse(engine::Vec2 direction, float seconds, const engine::Vec3& forces) {
    const float interval = std::max(seconds, kShortestSwipe);
    const float length = glm::length(direction);
    // A swipe that went nowhere has no slant.
    const float slant = length > 1e-4f ? direction.x / length : 0.f;
    return {-slant * forces.x / interval, -forces.y * direction.y, forces.z / interval};
}

void SwipeScreen::started() {
    if (swipetut) swipetut->setActive(true);
    if (context) context->lockPause(true);
}

// At a pixel scale of 2, (200,100) becomes (100,-50). The floor on the scale prevents division by
// zero.
engine::Vec2 SwipeScreen::toReference(engine::Vec2 screenPoint) const {
    const auto* rect = object().getComponent<engine::ui::RectTransform>();
    const engine::Vec2 scale = rect ? rect->pixelScale() : engine::Vec2(1.f);
    // Screen pixels run down; the kick reads an upward swipe as a lift.
    return {screenPoint.x / std::max(scale.x, 1e-4f), -screenPoint.y / std::max(scale.y, 1e-4f)};
}

void SwipeScreen::MouseDown(engine::Vec2 screenPoint) {
    if (shootLock) return;
    if (context) context->takeHealthBit();
    pressed_ = true;
    touchTimeStart = engine().time().time();
    startPos = toReference(screenPoint);
}

void SwipeScreen::MouseUp(engine::Vec2 screenPoint) {
    // A release counts only after an accepted press, so one left over from a locked area makes no
    // kick.
    if (shootLock || !pressed_) return;
    pressed_ = false;
    if (!released_) {
        // The hint goes at the act's first swipe, every act: a replay shows it and hides it too.
        released_ = true;
        if (GameConstants::read(keys::TouchSwipeTut) == 0)
            GameConstants::updateConstant(keys::TouchSwipeTut.name, 1);
        if (swipetut) swipetut->setActive(false);
    }
    if (rb && rb->transform().childCount() > 0) rb->transform().child(0).object().setActive(true);
    if (context) context->playAnimation(names::Kick);
    // Stays off until unlock(), together with shootLock.
    if (auto* area = object().getComponent<engine::ui::Image>()) area->raycastTarget = false;
    touchTimeFinish = engine().time().time();
    endPos = toReference(screenPoint);
    timeInterval = static_cast<float>(touchTimeFinish - touchTimeStart);
    // Press minus release, so it points against the finger's movement; kickImpulse() negates x and
    // y to undo that.
    direction = startPos - endPos;
    // Locked before the delay, so no press during syncTime can overwrite the drag that ShootBall()
    // will read.
    shootLock = true;
    startSequence(engine::after(syncTime, [this] { ShootBall(); }));
}

void SwipeScreen::ShootBall() {
    if (!rb) return;
    engine::RigidBody& ball = *rb;
    if (HitVFX)
        object().scene().instantiate(HitVFX, ball.transform().position(),
                                     engine::identityRotation());
    const engine::Vec3 kick =
        kickImpulse(direction, timeInterval, {throwForceInX, throwForceInY, throwForceInZ});
    const BallShootCode* game = ballShootCode.get();
    const engine::SceneObject* frame =
        game && game->BallPosition ? game->BallPosition.get() : nullptr;
    // Turned by the spot's rotation, so z points toward the targets; without a spot the kick is
    // taken as world axes.
    const engine::Vec3 world = frame ? frame->transform().transformDirection(kick) : kick;
    // putBallBack() leaves the ball kinematic, and a kinematic body does not respond to an
    // impulse.
    ball.setKinematic(false);
    ball.addForce(world, engine::ForceMode::Impulse);
    // Starts the wait that ends in unlock() or the win.
    if (BallShootCode* shooting = ballShootCode.get()) shooting->CallResetShoot();
}

void SwipeScreen::unlock() {
    if (auto* area = object().getComponent<engine::ui::Image>()) area->raycastTarget = true;
    shootLock = false;
}

}  // namespace starmane
