#include "game/activities/throwing/CatchObject.h"

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/activities/throwing/BallLauncher.h"
#include "game/activities/throwing/ThrowNames.h"
#include "game/activities/throwing/ThrowSteps.h"

namespace starmane {

void CatchObject::triggerEnter(engine::SceneObject& other) {
    if (caught || !other.compareTag(throw_names::BallTag)) return;
    caught = true;
    if (ToActive) ToActive->setActive(true);
    engine::Scene& scene = object().scene();
    const engine::Transform& at = transform();
    if (hitvfx) scene.instantiate(hitvfx, at.position(), engine::identityRotation());
    if (auto* body = other.getComponent<engine::RigidBody>()) {
        const engine::Transform* spot = CatchSpot ? &CatchSpot->transform() : nullptr;
        holdBody(*body, object(), spot ? spot->localPosition() : engine::Vec3(0.f),
                 spot ? spot->localRotation() : engine::identityRotation());
    }
    ActivityContext* context = ActivityContext::of(*this);
    // A one-letter name is no sound: the catcher stays silent.
    if (context && sound.size() > 1) context->playSound(engine::SoundName{sound});
    if (DisplayOnTrigger && DisplaySpot) {
        const engine::Transform& display = DisplaySpot->transform();
        scene.instantiate(DisplayOnTrigger, display.position(), display.rotation());
    }
    throw_steps::caught(*this, ActStatement);
}

}  // namespace starmane
