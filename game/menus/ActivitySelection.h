#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "game/menus/MenuScreen.h"

#include <vector>

namespace starmane {

// The ten acts of the chosen episode.
class ActivitySelection : public MenuScreen {
  public:
    static inline engine::SingletonSlot<ActivitySelection> instance;

    std::vector<engine::Handle<engine::ui::Button>> levels;
    // Lock overlay per act; acts after the episode's highest unlocked one stay covered.
    std::vector<engine::Handle<engine::SceneObject>> locks;
    engine::Handle<engine::ui::Button> BackButton;

    void StartLevel(int a);
    void BackScreen();

    void created() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Level_Selection; }
};

}  // namespace starmane
