/*
 * Builds the physics service over Bullet on the first call and registers it both as an engine
 * system and as a service.
 */
#include "platform/physics/InstallPhysics.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "platform/physics/BulletBackend.h"

namespace platform {

engine::Physics& installPhysics(engine::Engine& engine) {
    if (auto* installed = engine.service<engine::Physics>()) return *installed;
    auto physics = std::make_shared<engine::Physics>(engine, std::make_unique<BulletBackend>());
    // Has to come before the move below, which leaves physics null.
    engine.addSystem(*physics);
    return engine.services().provide<engine::Physics>(std::move(physics));
}

}  // namespace platform
