/*
 * Moves a friend toward its destination by a share of the remaining way each frame, so it slows as
 * it nears.
 */
#include "game/activities/journey/RunFriend.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "game/activities/chase/ChaseNames.h"

#include <algorithm>

namespace starmane {
namespace {

constexpr float kNear = 1.f;
constexpr float kWalkMagnitude = 0.8f;

}  // namespace

bool RunFriend::arrived() const {
    // Without a walker or a place it never counts as arrived. Nothing is remembered, so a place
    // that moves away sets it walking again.
    const engine::SceneObject* walker = parent.get();
    const engine::SceneObject* place = Destination.get();
    return walker && place &&
           glm::distance(walker->transform().position(), place->transform().position()) <= kNear;
}

void RunFriend::frame() {
    engine::SceneObject* walker = parent.get();
    const engine::SceneObject* place = Destination.get();
    const bool walking = walker && place && !arrived();
    if (engine::Animator* cycle = animator.get())
        cycle->setFloat(chase_names::InputMagnitude.name, walking ? kWalkMagnitude : 0.f);
    if (!walking) return;
    engine::Transform& at = walker->transform();
    const engine::Vec3 target = place->transform().position();
    // Aiming at its own height keeps the friend from tilting.
    at.lookAt({target.x, at.position().y, target.z});
    // At rate 0.2 a frame of 0.05 s covers 1% of the way left; the clamp keeps a long frame from
    // overshooting.
    const float share = std::clamp(engine().time().delta() * rate, 0.f, 1.f);
    at.setPosition(glm::mix(at.position(), target, share));
}

}  // namespace starmane
