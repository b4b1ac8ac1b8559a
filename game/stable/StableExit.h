#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace starmane {

// The stable's way out. A stable entered as a detour on the way to an act (the menu manager's
// `BoostSceneToGamePlay`) goes on to the act, and its button shows "Next"; any other visit
// goes home to the menu. Leaving happens once, behind the loading screen.
class StableExit : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::SceneObject> homeFace;
    engine::Handle<engine::SceneObject> nextFace;

    void created() override;
    void started() override;
    void Leave();

  private:
    static bool onDetour();
    bool leaving_ = false;
};

}  // namespace starmane
