/*
 * Queues a component's body for rebuilding or takes it out of the world; without a Physics service
 * only the stored id is cleared.
 */
#include "engine/physics/BodyComponent.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {

Physics* BodyComponent::physics() const {
    return engine().service<Physics>();
}

void BodyComponent::requestRebuild() {
    if (Physics* world = physics()) world->markDirty(*this);
}

void BodyComponent::removeBody() {
    if (body_ == noBody) return;
    if (Physics* world = physics()) world->removeBody(body_);
    body_ = noBody;
}

}  // namespace engine
