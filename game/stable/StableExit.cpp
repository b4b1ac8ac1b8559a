/*
 * Leaves the stable for the gameplay scene or the main menu, as the menu manager's
 * BoostSceneToGamePlay flag says, and shows the button face that matches.
 */
#include "game/stable/StableExit.h"

#include "game/menus/MenuManagerScript.h"
#include "game/menus/SceneChanges.h"

namespace starmane {

void StableExit::created() {
    if (button) button->onClick.subscribe(handleTo(*this), [this] { Leave(); });
}

void StableExit::started() {
    const bool detour = onDetour();
    if (homeFace) homeFace->setActive(!detour);
    if (nextFace) nextFace->setActive(detour);
}

bool StableExit::onDetour() {
    const MenuManagerScript* menus = MenuManagerScript::instance.get();
    return menus && menus->BoostSceneToGamePlay;
}

void StableExit::Leave() {
    if (leaving_) return;
    leaving_ = true;
    // Kept in a local because the flag is cleared before the destination is chosen; reading it
    // again below would always give the main menu.
    const bool detour = onDetour();
    // The detour ends here, so a later visit to the stable goes home.
    if (detour) MenuManagerScript::instance.get()->BoostSceneToGamePlay = false;
    loadBehindLoadingScreen(engine(), detour ? scenes::GamePlay : scenes::MainMenu);
}

}  // namespace starmane
