/*
 * Creates the navigation service on first use, with a DetourBackend inside it, registers it as an
 * engine system and publishes it; later calls find the published one.
 */
#include "platform/navigation/InstallNavigation.h"

#include "engine/core/Engine.h"
#include "engine/navigation/Navigation.h"
#include "platform/navigation/DetourBackend.h"

namespace platform {

engine::Navigation& installNavigation(engine::Engine& engine) {
    if (auto* installed = engine.service<engine::Navigation>()) return *installed;
    auto navigation =
        std::make_shared<engine::Navigation>(engine, std::make_unique<DetourBackend>());
    // Comes before the pointer is moved into the services, since navigation must not be
    // dereferenced afterwards.
    engine.addSystem(*navigation);
    return engine.services().provide<engine::Navigation>(std::move(navigation));
}

}  // namespace platform
