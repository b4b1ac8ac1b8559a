/*
 * Triggers a navmesh bake on start; without a Navigation service it does nothing.
 */
#include "engine/navigation/NavMeshBakeOnStart.h"

#include "engine/core/Engine.h"
#include "engine/navigation/Navigation.h"

namespace engine {

void NavMeshBakeOnStart::started() {
    if (auto* navigation = engine().service<Navigation>()) navigation->bake();
}

}  // namespace engine
