#include "platform/navigation/InstallNavigation.h"

#include "engine/core/Engine.h"
#include "engine/navigation/Navigation.h"
#include "platform/navigation/DetourBackend.h"

namespace platform {

engine::Navigation& installNavigation(engine::Engine& engine,
                                      std::optional<std::filesystem::path> cacheFolder) {
    if (auto* installed = engine.service<engine::Navigation>()) return *installed;
    auto navigation =
        std::make_shared<engine::Navigation>(engine, std::make_unique<DetourBackend>());
    if (cacheFolder) navigation->setCacheFolder(std::move(*cacheFolder));
    engine.addSystem(*navigation);
    return engine.services().provide<engine::Navigation>(std::move(navigation));
}

}  // namespace platform
