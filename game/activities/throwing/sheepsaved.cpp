#include "game/activities/throwing/sheepsaved.h"

#include "engine/core/Scene.h"
#include "game/activities/throwing/ThrowNames.h"
#include "game/activities/throwing/ThrowSteps.h"

namespace starmane {

void sheepsaved::triggerEnter(engine::SceneObject& other) {
    if (saved || !other.compareTag(throw_names::TubeTag)) return;
    saved = true;
    if (Rescue) object().scene().destroy(*Rescue);
    other.setActive(false);
    if (SheepTube) SheepTube->setActive(true);
    throw_steps::caught(*this, ActStatement);
}

}  // namespace starmane
