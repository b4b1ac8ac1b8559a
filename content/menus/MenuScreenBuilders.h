#pragma once

namespace engine {
class SceneObject;
}

// The menu scene's own screens, each built in its own file; MenuTemplates registers them.
namespace starmane::content::menus {

void buildMainMenu(engine::SceneObject& root);
void buildTopBar(engine::SceneObject& root);
void buildEpisodeSelection(engine::SceneObject& root);
void buildActivitySelection(engine::SceneObject& root);
void buildCharacterSelection(engine::SceneObject& root);
void buildSettings(engine::SceneObject& root);
void buildDailyRewardMenu(engine::SceneObject& root);
void buildSpinWheel(engine::SceneObject& root);

}  // namespace starmane::content::menus
