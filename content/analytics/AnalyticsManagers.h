#pragma once

namespace engine {
class Scene;
}

namespace starmane::content {

// Creates the run's analytics managers (they keep themselves across loads) unless they exist
// already, so any scene the game starts in reports its events.
void ensureAnalyticsManagers(engine::Scene& scene);

}  // namespace starmane::content
