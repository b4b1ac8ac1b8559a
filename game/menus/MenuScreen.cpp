/*
 * Shared behaviour of menu screens and dialogs: both report to the menu manager when created, and
 * a dialog reports again when its button closes it.
 */
#include "game/menus/MenuScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/menus/SelectionKit.h"

namespace starmane {

void MenuScreen::created() {
    if (auto* menus = MenuManagerScript::instance.get()) menus->recordScreen(screenId());
}

void MenuScreen::buttonFeedback() {
    selection::buttonFeedback(engine());
}

void MenuScreen::closeScreen() {
    object().scene().destroy(object());
}

void DialogCloser::created() {
    if (auto* menus = MenuManagerScript::instance.get()) menus->recordScreen(dialog);
    if (!button) return;
    button->onClick.subscribe(handleTo(*this), [this] {
        // Reported before the destroy call, while this dialog's own fields are still valid.
        if (auto* menus = MenuManagerScript::instance.get()) menus->recordDialogClosed(dialog);
        object().scene().destroy(object());
    });
}

}  // namespace starmane
