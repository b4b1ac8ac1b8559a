#include "game/menus/EpisodeSelection.h"

#include "game/state/GameConstants.h"

#include <iterator>

namespace starmane {

void EpisodeSelection::created() {
    Instance.replace(*this);
    MenuScreen::created();
    for (std::size_t slot = 0; slot < episodeButtons.size() && slot < std::size(playOrder);
         ++slot) {
        const int episode = playOrder[slot];
        onClick(episodeButtons[slot], [this, episode] { GoToActivity(episode); });
    }
    onClick(BackButton, [this] { BackScreen(); });
    CheckLocks();
}

void EpisodeSelection::CheckLocks() {
    const auto hide = [this](std::size_t episode, bool open) {
        if (episode < Locks.size() && Locks[episode] && open) Locks[episode]->setActive(false);
    };
    hide(0, true);
    hide(2, GameConstants::read(keys::EpisodeLocks) == 1);
    hide(1, GameConstants::getConstant(keys::episodeLocks(2)) == 1);
    hide(3, GameConstants::getConstant(keys::episodeLocks(3)) == 1);
}

void EpisodeSelection::GoToActivity(int a) {
    buttonFeedback();
    if (a >= 1 && a <= 3) {
        const std::string firstTime = keys::firstTimeEpisode(a);
        if (GameConstants::getConstant(firstTime) == 0) GameConstants::updateConstant(firstTime, 1);
    }
    GameConstants::updateConstant(keys::Episode.name, a);
    replaceWith([](MenuManagerScript& menus) { return menus.ActivitySelection; });
}

void EpisodeSelection::BackScreen() {
    buttonFeedback();
    replaceWith([](MenuManagerScript& menus) { return menus.MainMenu; });
}

}  // namespace starmane
