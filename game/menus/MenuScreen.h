#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "game/analytics/UnicornMenus.h"
#include "game/menus/MenuManagerScript.h"

#include <string>

namespace starmane {

// What every menu screen does: it records itself as the current screen when it opens, and
// replaces itself with the next screen (made from the menu manager's template) rather than
// stacking. The navigation below is the way from the main menu to an act and to the stable;
// the screens' other controls come with their own features.
class MenuScreen : public engine::Component {
  public:
    void created() override;

  protected:
    virtual UnicornMenus screenId() const = 0;
    // Wires a button's clicks to `action`, for as long as this screen lives.
    template <class Action>
    void onClick(const engine::Handle<engine::ui::Button>& button, Action action) {
        if (button) button->onClick.subscribe(handleTo(*this), std::move(action));
    }
    // Medium haptic impact and the button sound, as every menu control starts.
    void buttonFeedback();
    // Opens the screen `pick` chooses from the menu manager and removes this one.
    template <class Pick>
    void replaceWith(Pick pick) {
        openFromMenuManager(pick);
        closeScreen();
    }
    // Opens the screen `pick` chooses from the menu manager, if there is one.
    template <class Pick>
    static void openFromMenuManager(Pick pick) {
        if (auto* menus = MenuManagerScript::instance.get()) menus->open(pick(*menus));
    }
    void closeScreen();
};

// A dialog's close button: gives the screen record back to the screen below and removes the
// dialog (the object this sits on).
class DialogCloser : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;
    UnicornMenus dialog = UnicornMenus::Other;

    void created() override;
};

}  // namespace starmane
