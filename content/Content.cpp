/*
 * Builds the game's content when the engine starts. The story data is loaded first and handed to
 * the engine as a GameData service; ads, sounds, scenes, demos, bath content, side activities and
 * tasks are then set up on that same engine. Steps that can fail give back an error text, and the
 * first one ends the start at once with the later steps undone.
 */
#include "content/Content.h"

#include "content/ContentCheck.h"
#include "content/ContentPaths.h"
#include "content/activities/ActTable.h"
#include "content/ads/AdsContent.h"
#include "content/bonus/gems/GemBonusLevel.h"
#include "content/bonus/RunTemplates.h"
#include "content/demo/FoundationDemo.h"
#include "content/demo/RenderDemo.h"
#include "content/demo/SimulationDemo.h"
#include "content/demo/UiDemo.h"
#include "content/economy/TasksContent.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/i18n/Terms.h"
#include "content/menus/HealthShopScreen.h"
#include "content/scenes/GameScenes.h"
#include "content/sound/GameSounds.h"
#include "content/stable/BathContent.h"
#include "content/stable/SideActivities.h"
#include "content/story/StoryContent.h"
#include "content/ui/EnergyWidget.h"
#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"

#include <memory>

namespace starmane::content {

std::optional<std::string> registerContent(engine::Engine& engine) {
    auto story = loadGameData(contentFile(kStoryFile));
    if (auto* error = std::get_if<std::string>(&story)) return *error;
    // The shipped act table is read once and kept with its error, so a bad story/acts.json ends
    // the start here, before anything has been registered.
    if (!ActTable::shippedError().empty()) return ActTable::shippedError();
    // A broken language file is reported and the game plays in English.
    loadTerms(engine);
    // This moves the data out of story, so the steps below must use data and not story.
    GameData& data = engine.services().provide<GameData>(
        std::make_shared<GameData>(std::move(std::get<GameData>(story))));
    tellTheStory(data, ActTable::shipped(), engine::i18n::Localization::of(engine));

    if (auto error = registerAds(engine)) return error;
    registerGameSounds(engine);
    if (auto error = registerEnergyAndReminders(engine)) return error;
    if (auto error = registerHealthShop(engine)) return error;
    registerGameScenes(engine);
    registerGamePlayScene(engine);
    bonus::registerRunLevels(engine);
    registerFoundationDemo(engine);
    registerSimulationDemo(engine);
    registerUiDemo(engine);
    registerRenderDemo(engine);
    registerGemBonusLevel(engine);
    registerBathContent(engine);
    // The catalogue names templates, so it is read once they are all registered.
    if (auto error = loadShippedSideActivities(engine)) return error;
    if (auto error = loadShippedTasks(engine)) return error;
#ifndef NDEBUG
    // A name that links code to content and leads nowhere stops a debug build at start.
    if (auto errors = checkShippedContent(engine); !errors.empty()) {
        // Gathers every missing name into one text, so two errors give this heading followed by
        // two indented lines.
        std::string all = "the content is missing what the game names:";
        for (const std::string& error : errors) all += "\n  " + error;
        return all;
    }
#endif
    return std::nullopt;
}

}  // namespace starmane::content
