#include "game/activities/throwing/SaveSheep.h"

#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/activities/throwing/BallLauncher.h"
#include "game/activities/throwing/ThrowSteps.h"
#include "game/unicorn/Stats.h"

#include <glm/gtc/quaternion.hpp>

namespace starmane {

void SaveSheep::triggerEnter(engine::SceneObject& other) {
    if (arrived_ || !other.compareTag("Player") || !TargetSheep || !ballLauncher ||
        !LifeguardPrefeb)
        return;
    auto* stats = other.getComponent<Stats>();
    // Only a unicorn that took the ring has one to throw.
    if (!stats || !stats->LifeGuard || !stats->LifeGuard->activeSelf()) return;
    const engine::Transform& worn = stats->LifeGuard->transform();
    engine::SceneObject& ring =
        object().scene().instantiate(LifeguardPrefeb, worn.position(), worn.rotation());
    auto* body = ring.getComponent<engine::RigidBody>();
    if (!body) {
        object().scene().destroy(ring);
        return;
    }
    arrived_ = true;
    Lifeguard = ring.handle();
    const engine::Transform& unicorn = other.transform();
    holdBody(*body, other, unicorn.inverseTransformPoint(worn.position()),
             glm::inverse(unicorn.rotation()) * worn.rotation());
    stats->LifeGuard->setActive(false);
    throw_steps::armAtSpot(*this, other, *ballLauncher, *body, *TargetSheep);
}

}  // namespace starmane
