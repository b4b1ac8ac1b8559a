#include "game/activities/throwing/ThrowMouthObject.h"

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/throwing/BallLauncher.h"
#include "game/activities/throwing/ThrowNames.h"
#include "game/activities/throwing/ThrowSteps.h"
#include "game/unicorn/Stats.h"

namespace starmane {

void ThrowMouthObject::JumpThrow() {
    if (ActivityContext* context = ActivityContext::of(*this))
        context->playAnimation(throw_names::Jump);
}

void ThrowMouthObject::triggerEnter(engine::SceneObject& other) {
    if (arrived_ || !other.compareTag("Player") || !Target || !ballLauncher) return;
    const auto* stats = other.getComponent<Stats>();
    engine::SceneObject* mouth = stats ? stats->Mounth.get() : nullptr;
    if (!mouth || mouth->transform().childCount() == 0) return;
    auto* carried = mouth->transform().child(0).object().getComponent<engine::RigidBody>();
    if (!carried) return;
    arrived_ = true;
    if (ActivityContext* context = ActivityContext::of(*this)) context->takeHealthBit();
    if (ThingsToDestroy) object().scene().destroy(*ThingsToDestroy);
    ballLauncher->thrown.subscribe(engine::handleTo(*this), [this] { JumpThrow(); });
    if (ThingsToACtive) ThingsToACtive->setActive(true);
    throw_steps::armAtSpot(*this, other, *ballLauncher, *carried, *Target);
}

}  // namespace starmane
