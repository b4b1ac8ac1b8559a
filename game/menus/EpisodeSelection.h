#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "game/menus/MenuScreen.h"

#include <vector>

namespace starmane {

// The row of the four episodes, in play order.
class EpisodeSelection : public MenuScreen {
  public:
    static inline engine::SingletonSlot<EpisodeSelection> Instance;

    // Episode card buttons by slot; slot i holds episode playOrder[i].
    std::vector<engine::Handle<engine::ui::Button>> episodeButtons;
    // Lock overlays by episode; a shown lock covers its card.
    std::vector<engine::Handle<engine::SceneObject>> Locks;
    engine::Handle<engine::ui::Button> BackButton;
    static constexpr int playOrder[4] = {0, 2, 1, 3};

    void GoToActivity(int a);
    void BackScreen();
    // Hides the locks of the open episodes.
    void CheckLocks();

    void created() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Episode_Selection; }
};

}  // namespace starmane
