#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace starmane {

// Which of the stable scene's two contents shows: the care visit when the game came through
// the menus, the stable's own short tour when the scene was started on its own.
class StableSceneManager : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> GameplayCutScene;
    engine::Handle<engine::SceneObject> StableBoostScene;

    void activated() override;
};

}  // namespace starmane
