#include "game/menus/ActivitySelection.h"

#include "game/state/GameConstants.h"

#include <algorithm>

namespace starmane {

void ActivitySelection::created() {
    instance.replace(*this);
    MenuScreen::created();
    for (std::size_t act = 0; act < levels.size(); ++act) {
        onClick(levels[act], [this, act] { StartLevel(static_cast<int>(act)); });
    }
    // The first act is always open, whatever the store says.
    const int unlocked =
        std::max(0, GameConstants::getConstant(keys::actLocks(GameConstants::read(keys::Episode))));
    for (std::size_t act = 0; act < locks.size(); ++act) {
        if (locks[act]) locks[act]->setActive(static_cast<int>(act) > unlocked);
    }
    onClick(BackButton, [this] { BackScreen(); });
}

void ActivitySelection::StartLevel(int a) {
    buttonFeedback();
    if (auto* menus = MenuManagerScript::instance.get()) menus->open(menus->ChracterSelection);
    GameConstants::updateCurrentAct(a);
    closeScreen();
}

void ActivitySelection::BackScreen() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.EpisodeSelection; });
}

}  // namespace starmane
