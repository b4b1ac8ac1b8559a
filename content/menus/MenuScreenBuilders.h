#pragma once

#include "engine/core/ContentNames.h"
#include "game/economy/FreeStuff.h"

#include <vector>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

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
void buildHealthShop(engine::SceneObject& root);
void buildFreeStuff(engine::SceneObject& root);

// The free-stuff board's cards in board order (their place picks their reward), and the terms
// the board shows.
std::vector<FreeStuff> freeStuffCards(const engine::Engine& engine);
engine::ContentNames freeStuffNames();
namespace free_stuff_terms {
inline constexpr engine::TermName FreeStuff{"FreeStuff"};
inline constexpr engine::TermName Gems{"Gems"};
inline constexpr engine::TermName Energy{"Energy"};
inline constexpr engine::TermName NewUnicorn{"FreeUnicorn"};
inline constexpr engine::TermName Watch{"Watch"};
inline constexpr engine::TermName Claim{"Claim"};
}  // namespace free_stuff_terms

}  // namespace starmane::content::menus
