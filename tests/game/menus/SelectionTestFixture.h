#pragma once

#include "content/menus/MenuTemplates.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/ActivitySelection.h"
#include "game/menus/EpisodeSelection.h"
#include "game/menus/MenuManagerScript.h"
#include "game/state/GameConstants.h"
#include "tests/game/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace starmane::testing {

// The game's episode and act selection screens over the simulated ads stack: a menu manager
// holding the two real templates (the screens they lead to are stand-ins), the UI for taps,
// and rewarded videos that play to their end when the test says.
class SelectionTest : public AdsTest {
  protected:
    SelectionTest() {
        engine::ui::UiSystem::install(engine());
        content::registerMenuTemplates(engine());
        {
            engine::Scene::Construction building(scene());
            menus_ = &scene().createObject("MenuManager").addComponent<MenuManagerScript>();
            menus_->EpisodeSelection = engine().templates().find("EpisodeSelection");
            menus_->ActivitySelection = engine().templates().find("ActivitySelection");
            menus_->ChracterSelection = standIn("CharacterSelection");
            menus_->MainMenu = standIn("MainMenu");
        }
        step();
    }

    static engine::Template standIn(std::string name) {
        return engine::Template(std::move(name),
                                [](engine::SceneObject& root) { root.setTag("UUI"); });
    }

    MenuManagerScript& menus() { return *menus_; }

    EpisodeSelection& openEpisodes() {
        engine::SceneObject& root = scene().instantiate(menus_->EpisodeSelection);
        step();
        return *root.getComponent<EpisodeSelection>();
    }

    ActivitySelection& openActs() {
        engine::SceneObject& root = scene().instantiate(menus_->ActivitySelection);
        step();
        return *root.getComponent<ActivitySelection>();
    }

    // Taps a widget by path, after a frame so the layout has run.
    engine::ui::TapResult tap(const std::string& path) {
        step();
        engine::ui::TapResult result = engine::ui::tapPath(scene(), path);
        step();
        return result;
    }

    // The rewarded video asked for last plays to its end and pays; then the next one loads.
    void watchVideoToTheEnd() {
        watchShowingVideo();
        stepSeconds(kReloadSeconds);
    }
    static constexpr double kReloadSeconds = 4.0;

    bool exists(const std::string& name) {
        const engine::SceneObject* found = scene().find(name);
        return found && !found->destroyPending();
    }

    static int stored(const std::string& key) { return GameConstants::getConstant(key); }
    void setStored(const std::string& key, int value) { GameConstants::updateConstant(key, value); }

  private:
    MenuManagerScript* menus_ = nullptr;
};

}  // namespace starmane::testing
