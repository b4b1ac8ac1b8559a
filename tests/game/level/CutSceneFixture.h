/*
 * Builds the stage on which cut-scene tests play: a hub with one act, the players for its opening
 * and closing scenes, a fade layer and, if wanted, the menus. SetUp installs only the services, so
 * a test must call build() with its settings before it uses the hub or the accessors. Screens are
 * made from templates that raise a shared counter when they activate, and the accessors return
 * null while their part of the scene doesn't exist.
 */
#pragma once

#include "engine/camera/ScreenFade.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/level/CutSceneEmbedderScript.h"
#include "game/level/CutScenesManager.h"
#include "game/level/EndCutSceneEmbedde.h"
#include "game/level/GameManagerScript.h"
#include "game/level/Level.h"
#include "game/level/ObjectiveScript.h"
#include "game/menus/MenuManagerScript.h"
#include "tests/support/StoreTest.h"

#include <memory>

namespace starmane::testing {

// Counts how often its object became active, so a test sees how often a screen was shown.
class ShowCounter : public engine::Component {
  public:
    // Must be assigned before the object activates, since activated() dereferences it unchecked.
    // Sharing the count lets a test read it after the screen is gone.
    std::shared_ptr<int> shown;
    void activated() override { ++*shown; }
};

// What the fixture's act is configured with.
struct ActSetup {
    bool HasCutScene = true;
    float CutSceneTime = 10.f;
    bool hasTwoStoryLine = true;
    float FirstStoryLineDelay = 0.5f;
    float SecondStoryLineDelay = 5.5f;
    bool HasEndCutScene = true;
    float EndCutSceneTime = 4.f;
};

// A hub with one act (act 0 of episode 0) that opens with a ten-second cut scene typing two
// story lines, the cut-scene players, the fade layer, and a menu manager whose objective panel
// and summary count their showings.
class CutSceneFixture : public StoreTest {
  protected:
    // Created with the fixture, before build() hands them to the templates, so each test starts
    // from zero.
    std::shared_ptr<int> panelsShown = std::make_shared<int>(0);
    std::shared_ptr<int> summariesShown = std::make_shared<int>(0);
    engine::Handle<GameManagerScript> hub;
    engine::Handle<engine::ScreenFade> fade;

    void SetUp() override {
        engine::ui::UiSystem::install(engine());
        engine::i18n::Localization::install(engine());
    }

    // The builder holds its own share of the counter and nothing of the fixture, which is why this
    // can be static.
    static engine::Template counted(std::string name, std::shared_ptr<int> counter,
                                    bool objectivePanel) {
        return engine::Template(
            std::move(name), [counter, objectivePanel](engine::SceneObject& root) {
                root.addComponent<ShowCounter>().shown = counter;
                // The summary needs only its counter; the objective panel also gets the children
                // below, under fixed names.
                if (!objectivePanel) return;
                root.scene().createObject("Story", &root).addComponent<engine::ui::Text>();
                root.scene().createObject("PlayButton", &root).addComponent<engine::ui::Button>();
                root.scene().createObject("SkipButton", &root).addComponent<engine::ui::Button>();
                // Both buttons start hidden, so a test that finds one active knows that the
                // panel's code showed it.
                root.child("PlayButton")->setActive(false);
                root.child("SkipButton")->setActive(false);
            });
    }

    template <class Player>
    Player& player(engine::SceneObject& parent, const std::string& name) {
        // The player sits on its own holder, which is switched off at the end. Because build()
        // calls this under its construction guard, the skip button is wired and the holder is
        // inactive before the component could wake.
        engine::SceneObject& holder = scene().createObject(name, &parent);
        auto& made = holder.addComponent<Player>();
        engine::SceneObject& skip = scene().createObject("SkipButton", &holder);
        made.SkipButton = engine::handleTo(skip.addComponent<engine::ui::Button>());
        skip.setActive(false);
        holder.setActive(false);
        return made;
    }

    // Builds the act; `withMenus` puts a menu manager (and so the objective panel) in the run.
    void build(ActSetup setup = {}, bool withMenus = true) {
        // Held to the end of the function, so that managers, hub and level wake only when every
        // field and handle is set, whatever order they are created in here.
        engine::Scene::Construction building(scene());
        // Without menus neither template is handed out, so both counters stay at zero.
        if (withMenus) {
            auto& menus = scene().createObject("MenuManager").addComponent<MenuManagerScript>();
            menus.ObjectivePanel = counted("ObjectivePanel", panelsShown, true);
            menus.ActivityCompleted = counted("ActivityCompleted", summariesShown, false);
        }
        engine::SceneObject& managerObject = scene().createObject("CutScenesManager");
        auto& manager = managerObject.addComponent<CutScenesManager>();
        // The test and the manager hold handles to the same fade, so a test can watch what the
        // manager does with it.
        fade = engine::handleTo(managerObject.addComponent<engine::ScreenFade>());
        manager.anime = fade;
        engine::SceneObject& hubObject = scene().createObject("GameManager");
        auto& made = hubObject.addComponent<GameManagerScript>();
        auto& level = scene().createObject("Act 0", &hubObject).addComponent<Level>();
        level.HasCutScene = setup.HasCutScene;
        level.CutSceneTime = setup.CutSceneTime;
        level.hasTwoStoryLine = setup.hasTwoStoryLine;
        level.FirstStoryLineDelay = setup.FirstStoryLineDelay;
        level.SecondStoryLineDelay = setup.SecondStoryLineDelay;
        level.HasEndCutScene = setup.HasEndCutScene;
        level.EndCutSceneTime = setup.EndCutSceneTime;
        // The opening carries a text wired to its CutsceneObjective, to give the story lines a
        // place to appear; the closing scene is an empty object.
        level.CutScenePrefeb = engine::Template("Opening", [](engine::SceneObject& root) {
            auto& text =
                root.scene().createObject("StoryText", &root).addComponent<engine::ui::Text>();
            root.addComponent<CutsceneObjective>().ObjectiveText = engine::handleTo(text);
        });
        level.EndCutScenePrefeb = engine::Template("Closing", [](engine::SceneObject&) {});
        made.levels.push_back(engine::handleTo(level));
        // player() returns the component, but the hub stores the object that holds it, hence the
        // way back through object().
        made.CutSceneMaker =
            player<CutSceneEmbedderScript>(hubObject, "CutSceneMaker").object().handle();
        made.EndCutSceneManager =
            player<EndCutSceneEmbedde>(hubObject, "EndCutSceneManager").object().handle();
        hub = engine::handleTo(made);
    }

    // Reads a static handle, so it gives null when no opening player is registered.
    CutSceneEmbedderScript* opening() { return CutSceneEmbedderScript::Instance.get(); }
    // Goes through the hub and finds the closing player even while its holder is inactive. The hub
    // handle is tested first because it is empty until build() has run.
    EndCutSceneEmbedde* closing() {
        return hub && hub->EndCutSceneManager
                   ? hub->EndCutSceneManager->getComponent<EndCutSceneEmbedde>()
                   : nullptr;
    }
    // Null without an opening player, and also while that player has no statement text, so tests
    // should check it before reading the text.
    engine::ui::Text* storyText() {
        return opening() ? opening()->currentActivityStatement.get() : nullptr;
    }
};

}  // namespace starmane::testing
