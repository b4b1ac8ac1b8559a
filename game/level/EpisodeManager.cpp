/*
 * Creates the content of the gameplay scene as a child of this object: the side activities when
 * the menus selected one, otherwise the stored episode. An unusable stored number falls back to
 * episode 0.
 */
#include "game/level/EpisodeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/UniversalHealthManger.h"

namespace starmane {

int EpisodeManager::storedEpisode() const {
    const int episode = GameConstants::read(keys::Episode);
    if (episode >= 0 && episode < static_cast<int>(EPISODE.size())) return episode;
    engine::log::warn("stored episode {} names no episode; playing episode 0", episode);
    return 0;
}

void EpisodeManager::created() {
    // No settings or shop buttons on the header during play.
    UniversalHealthManger::ShowCoins = false;
    const MenuManagerScript* menus = MenuManagerScript::instance.get();
    if (menus && menus->PlaySideActivity && SideActivities &&
        menus->SelectedMiniActivity != MiniActivities::OFF) {
        object().scene().instantiate(SideActivities, &object());
        return;
    }
    // Has to precede the lookup below: for an empty list storedEpisode() still returns 0, and
    // index 0 would then be out of range.
    if (EPISODE.empty()) {
        engine::log::error("the episode manager has no episode content");
        return;
    }
    const engine::Template& episode = EPISODE[static_cast<std::size_t>(storedEpisode())];
    if (episode) object().scene().instantiate(episode, &object());
}

}  // namespace starmane
