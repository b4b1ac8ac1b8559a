#pragma once

#include "engine/core/ContentNames.h"
#include "engine/ui/Widgets.h"
#include "game/economy/FreeStuff.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimatorController;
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
void buildTasksMenu(engine::SceneObject& root);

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

// The chest box after a run bonus level, its names and the animators its states belong to.
void buildChestBoxMenu(engine::SceneObject& root);
engine::ContentNames chestBoxNames();
std::map<std::string, std::shared_ptr<const engine::AnimatorController>> chestBoxAnimators();
namespace chest_box_terms {
inline constexpr engine::TermName Title{"ChestBoxes"};
inline constexpr engine::TermName TapHint{"ChestTapHint"};
inline constexpr engine::TermName MoreKeys{"ChestMoreKeys"};
inline constexpr engine::TermName Close{"Close"};
}  // namespace chest_box_terms

// The treasure box, the progress box of the pause screen that opens it (placed in `panel`),
// their names and their animators.
void buildTreasureBox(engine::SceneObject& root);
void buildProgressBox(engine::SceneObject& panel, const engine::ui::widgets::Place& place);
engine::ContentNames treasureBoxNames();
std::map<std::string, std::shared_ptr<const engine::AnimatorController>> treasureBoxAnimators();
namespace treasure_box_terms {
inline constexpr engine::TermName Title{"TreasureBox"};
inline constexpr engine::TermName Open{"Open"};
inline constexpr engine::TermName Claim{"Claim"};
inline constexpr engine::TermName Filling{"TreasureFilling"};
inline constexpr engine::TermName Gems{"Gems"};
inline constexpr engine::TermName Energy{"Energy"};
}  // namespace treasure_box_terms

}  // namespace starmane::content::menus
