#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/economy/FreeStuff.h"
#include "game/menus/MenuScreen.h"

#include <vector>

namespace engine::ui {
class Button;
}

namespace starmane {

class FreeStufCardManager;

// The free-stuff board: six cards of the configured list, three of gems or energy and three
// of unicorns or items, those in progress first.
class FreeStuffManager : public MenuScreen {
  public:
    // Entries 0–4 are the repeatable cards, 5 and up the one-time cards.
    std::vector<FreeStuff> CardsDetails;
    engine::Template CardsPrefab;
    engine::Handle<engine::SceneObject> ParentObject;
    std::vector<int> Numbers;
    std::vector<int> NumbersFixed;
    std::vector<engine::Handle<FreeStufCardManager>> ButtonToBeShown;
    int number = 0;
    bool InGamePlay = false;
    engine::Handle<engine::ui::Button> BackButton;

    void SetFreeStuff();
    void Back();
    // Ends every card's wait for a video: a tap on one card replaces the others' requests.
    void cancelPendingVideos();
    // The cards on show, in board order.
    std::vector<FreeStufCardManager*> shownCards() const;

    void started() override;

  protected:
    UnicornMenus screenId() const override { return UnicornMenus::Other; }

  private:
    void createCards();
};

}  // namespace starmane
