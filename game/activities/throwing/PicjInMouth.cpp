#include "game/activities/throwing/PicjInMouth.h"

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/throwing/BallLauncher.h"
#include "game/activities/throwing/ThrowNames.h"
#include "game/activities/throwing/ThrowSteps.h"
#include "game/unicorn/Stats.h"

namespace starmane {

void PicjInMouth::started() {
    throw_steps::showEmptyObjective(*this);
}

void PicjInMouth::triggerEnter(engine::SceneObject& other) {
    if (!other.compareTag("Player") || destroyPending()) return;
    const auto* stats = other.getComponent<Stats>();
    auto* body = object().getComponent<engine::RigidBody>();
    if (!stats || !stats->Mounth || !body) return;
    ActivityContext* context = ActivityContext::of(*this);
    if (context) context->takeHealthBit();
    throw_steps::stepObjective(*this);
    holdBody(*body, *stats->Mounth, engine::Vec3(0.f), engine::identityRotation());
    if (context) context->playSound(throw_names::Win);
    if (CancelThings) object().scene().destroy(*CancelThings);
    if (NextThings) NextThings->setActive(true);
    object().scene().destroy(*this);
}

}  // namespace starmane
