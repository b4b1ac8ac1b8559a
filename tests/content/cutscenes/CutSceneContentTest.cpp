#include "content/gameplay/GamePlayScene.h"
#include "content/i18n/Terms.h"
#include "content/menus/MenuTemplates.h"
#include "content/sound/GameSounds.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "game/activities/kit/ActivityContext.h"
#include "game/level/CutSceneEmbedderScript.h"
#include "game/level/GameManagerScript.h"
#include "game/state/GameConstants.h"
#include "platform/physics/InstallPhysics.h"
#include "tests/support/StoreTest.h"

#include <set>
#include <string>
#include <vector>

namespace starmane::testing {
namespace {

class CutSceneContentTest : public StoreTest {
  protected:
    CutSceneContentTest() {
        platform::installPhysics(engine());
        engine::ui::UiSystem::install(engine());
        content::loadTerms(engine());
        content::registerGameSounds(engine());
        content::registerMenuTemplates(engine());
        content::registerGamePlayScene(engine());
    }

    // The objective is typed, then Play shows and starts the act.
    void play() {
        GameManagerScript& playing = hub();
        ASSERT_TRUE(playing.activitydisplayer) << "the objective panel is up";
        ASSERT_TRUE(playing.activitydisplayer->activeInHierarchy());
        stepSeconds(6.0);
        ASSERT_TRUE(playing.PlayActivity);
        const auto played = engine::ui::tapObject(playing.PlayActivity->object());
        ASSERT_TRUE(played) << played.reason;
        stepSeconds(0.5);
        EXPECT_FALSE(playing.activitydisplayer) << "Play closes the panel";
    }

    GameManagerScript& hub() {
        GameManagerScript* current = GameManagerScript::instance.get();
        EXPECT_NE(current, nullptr);
        return *current;
    }

    // The act's activity reports its win, whatever the act plays.
    void winTheAct() {
        GameManagerScript& playing = hub();
        ASSERT_TRUE(playing.CurrentAct);
        ASSERT_TRUE(playing.currentPlayer && playing.currentPlayer->activeInHierarchy())
            << "the unicorn is back after the cut scene";
        ActivityContext* activity = ActivityContext::of(*playing.CurrentAct);
        ASSERT_NE(activity, nullptr);
        activity->win("");
        stepSeconds(0.3);
        ASSERT_TRUE(playing.actWon());
    }
};

// Everything of the act's HUD drawn this frame: its controls, bubbles, marker, map, hints and
// the activity's own parts.
std::vector<std::string> hudDrawn(engine::Engine& engine, const engine::SceneObject& hud) {
    engine::ui::UiSystem& ui = *engine::ui::UiSystem::of(engine);
    ui.layout();
    std::vector<std::string> drawn;
    ui.visitDrawItems([&](const engine::ui::DrawItem& item) {
        for (const engine::SceneObject* at = &item.graphic.object(); at; at = at->parentObject()) {
            if (at == &hud) {
                drawn.push_back(engine::ui::pathOf(item.graphic.object()));
                return;
            }
        }
    });
    return drawn;
}

// Nothing of the act's HUD stays over its cut scenes or its celebration, and it is back for
// the act in between.
TEST_F(CutSceneContentTest, TheActsHudLeavesForItsCutScenesAndItsCelebration) {
    store().setInt("EPISODE", 0);
    store().setInt("CurrentActivity", 9);
    engine().scenes().loadScene("GamePlay");
    step(2);
    const engine::Handle<engine::SceneObject> hud = hub().HUDObject;
    const auto expectNone = [&](const char* when) {
        ASSERT_TRUE(hud) << "the act's HUD is still there during " << when;
        for (const std::string& path : hudDrawn(engine(), *hud)) {
            ADD_FAILURE() << path << " shows during " << when;
        }
    };
    stepSeconds(3.0);
    expectNone("the opening cut scene");
    stepSeconds(9.0);  // it runs out on its own
    play();
    EXPECT_FALSE(hudDrawn(engine(), *hud).empty()) << "the act has its HUD";
    winTheAct();
    stepSeconds(1.0);
    expectNone("the celebration");
    stepSeconds(6.0);
    expectNone("the closing cut scene");
}

TEST_F(CutSceneContentTest, EveryActsStoryIsToldInEveryLanguage) {
    auto& localization = *engine::i18n::Localization::of(engine());
    for (const auto& language : localization.languages()) {
        ASSERT_TRUE(localization.setLanguage(language.code));
        std::set<std::string> lines;
        for (int episode = 0; episode < 4; ++episode) {
            for (int act = 0; act < 10; ++act) {
                for (int line = 1; line <= 2; ++line) {
                    const std::string term = storyLineTerm(line, episode, act);
                    EXPECT_TRUE(localization.isTranslated(term)) << language.code << " " << term;
                    lines.insert(localization.translate(term));
                }
            }
        }
        EXPECT_GE(lines.size(), 75u) << language.code << ": the lines tell a tale, not a refrain";
    }
}

// The last two acts of the first episode as a player plays them: the first one's cut scene
// skipped with its button, the second one's watched to its end, each act started with Play on
// its objective panel; the episode's closing cut scene runs to its end and the game leads on.
TEST_F(CutSceneContentTest, ARunThroughTwoActsCutScenesTriggersAndTheClosingScene) {
    store().setInt("EPISODE", 0);
    store().setInt("CurrentActivity", 8);
    engine().scenes().loadScene("GamePlay");
    step(2);
    ASSERT_NE(CutSceneEmbedderScript::Instance.get(), nullptr);
    stepSeconds(2.8);  // the skip button shows 2 s after the first story line
    const auto skipped =
        engine::ui::tapPath(scene(), "EpisodeManager/Episode0(Clone)/CutSceneMaker/SkipButton");
    ASSERT_TRUE(skipped) << skipped.reason;
    stepSeconds(1.2);
    play();
    winTheAct();
    stepSeconds(6.0);  // celebration, then the next act loads
    EXPECT_EQ(hub().currentActivity, 9);

    step(2);
    stepSeconds(11.5);  // this act's cut scene runs out on its own
    play();
    const auto lastAct = engine::handleTo(hub());
    winTheAct();
    stepSeconds(5.5 + 7.5);  // celebration and the closing cut scene
    EXPECT_EQ(GameConstants::getConstant("EndCutSceneEPISODE10"), 1) << "watched to its end";
    EXPECT_EQ(store().getInt("ACTLOCKS0"), 10);
    EXPECT_EQ(store().getInt("EPISODELOCKS"), 1) << "the next episode opens";
    EXPECT_FALSE(lastAct) << "the closing cut scene led on: the scene was loaded again";
}

}  // namespace
}  // namespace starmane::testing
