/*
 * Plays a short cut scene and checks the ways out of it: the timeline reaching its end, the skip
 * button, and direct calls that ask more than once. The fixture's Opening scene wires a timeline,
 * a shifter and a button together. The timeline's marks move the shifter's counter, the stored
 * STARTING_CUTSCENE value decides whether the button appears, and the rewarded-ad router has to
 * exist before the scene can be left.
 */
#include "engine/ui/Tap.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/PluginCallBackManager.h"
#include "game/menus/LoadingMenu.h"
#include "game/menus/SceneShifter.h"
#include "tests/game/menus/MenuTestScenes.h"

namespace {

using starmane::GameConstants;
using starmane::SceneShifter;

// A cut scene whose timeline reaches the skip step at 1 s and its end at 3 s.
class SceneShifterTest : public starmane::testing::MenuTest {
  protected:
    SceneShifterTest() {
        engine::ui::UiSystem::install(engine());
        engine().scenes().registerScene("Opening", 2, [this](engine::Scene& scene) {
            namespace widgets = engine::ui::widgets;
            engine::SceneObject& canvas = widgets::canvas(scene);
            auto& skip = widgets::button(canvas, "SkipButton", {}, "Skip");
            engine::SceneObject& timeline = scene.createObject("TimeLine");
            auto& play = timeline.addComponent<starmane::OpeningTimeline>();
            play.shifterMarks = {0.0, 1.0, 3.0};
            auto& shifter = scene.createObject("Shifter").addComponent<SceneShifter>();
            shifter.setEnabled(false);
            shifter.LoadingScreen = engine::Template("LoadingScreen", [this](auto& root) {
                // Counting the builds shows a second departure, which the active scene's name
                // alone would not.
                ++loadingScreensMade;
                loadingScreen().build(root);
            });
            shifter.TimeLine = timeline.handle();
            shifter.SkipButton = engine::handleTo(skip);
            play.shifter = engine::handleTo(shifter);
        });
    }

    // The ad boot leaves the rewarded-ad router behind for the whole run.
    void bootAds() {
        engine::SceneObject& router = scene().createObject("Router");
        router.addComponent<starmane::PluginCallBackManager>();
    }

    SceneShifter& startOpening(int startingCutscene, bool withRouter = true) {
        // The router goes into the scene that is current before Opening loads, and only when none
        // exists, so a looped test reuses the one from its first round.
        if (withRouter && !starmane::PluginCallBackManager::instance) bootAds();
        store().setInt("STARTING_CUTSCENE", startingCutscene);
        engine().scenes().loadScene("Opening");
        step();
        return *scene().findComponent<SceneShifter>(true);
    }
    int loadingScreensMade = 0;

    bool skipShown() { return scene().find("SkipButton") != nullptr; }
};

TEST_F(SceneShifterTest, TheSkipButtonAppearsFromTheSecondLaunchOn) {
    struct Case {
        int startingCutscene;
        bool shown;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SceneShifter& shifter = startOpening(c.startingCutscene);
        EXPECT_FALSE(skipShown()) << "hidden at the start";
        stepSeconds(1.1);
        // The marks at 0 s and 1 s have passed and the one at 3 s has not, hence 2.
        EXPECT_EQ(shifter.Counter, 2);
        EXPECT_EQ(skipShown(), c.shown) << "launch with STARTING_CUTSCENE " << c.startingCutscene;
    }
}

TEST_F(SceneShifterTest, TheEndLeavesForTheMenuBehindAFullLoadingScreen) {
    startOpening(0);
    stepSeconds(2.9);
    EXPECT_EQ(activeScene(), "Opening");
    // Brings the clock to 3.0 s, the last mark. The loading screen is already full here, while the
    // change to the menu needs the further frames below.
    stepSeconds(0.1);
    ASSERT_TRUE(starmane::LoadingMenu::Instance);
    EXPECT_TRUE(starmane::LoadingMenu::Instance.get()->full());
    step(4);
    EXPECT_EQ(activeScene(), "MainMenu");
    EXPECT_EQ(store().getInt("STARTING_CUTSCENE", 0), 1) << "the next launch may skip";
}

TEST_F(SceneShifterTest, TheSceneIsLeftOnceWhateverAsksAgain) {
    SceneShifter& shifter = startOpening(1);
    stepSeconds(2.9);
    // Two requests come by hand at 2.9 s and the timeline's own follows at 3 s, within the next
    // 0.2 s. Together they may build one loading screen.
    shifter.ChangeScene();
    shifter.ChangeScene();
    stepSeconds(0.2);
    EXPECT_EQ(loadingScreensMade, 1);
}

TEST_F(SceneShifterTest, WithoutTheRewardedAdRouterTheCutSceneStays) {
    startOpening(0, false);
    // Half a second past the end mark, so the departure has been asked for and is being held back.
    stepSeconds(3.5);
    EXPECT_EQ(activeScene(), "Opening");
    EXPECT_TRUE(starmane::LoadingMenu::Instance) << "the full loading screen is up";
}

TEST_F(SceneShifterTest, SkippingStopsTheTimelineAndLeavesOnce) {
    SceneShifter& shifter = startOpening(1);
    stepSeconds(1.1);
    ASSERT_TRUE(engine::ui::tapPath(scene(), "Canvas/SkipButton"));
    // The tap takes effect at once: the button locks against a second tap and the timeline is
    // switched off at 1.1 s, so it cannot reach its own end mark. The arrival in the menu below
    // therefore comes from the tap.
    EXPECT_FALSE(shifter.SkipButton->interactable);
    EXPECT_FALSE(shifter.TimeLine->activeSelf());
    EXPECT_EQ(shifter.Counter, 3);
    step();
    EXPECT_EQ(activeScene(), "Opening") << "leaves 0.2 s after the tap";
    stepSeconds(0.25);
    step(4);
    EXPECT_EQ(activeScene(), "MainMenu");
}

}  // namespace
